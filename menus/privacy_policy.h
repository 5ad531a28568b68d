// Where the privacy button leads: the maker's privacy-policy page.
#pragma once
#include <string>

std::string PrivacyPolicyUrl();
