/*
 * Returns one fixed web address, as a new string per call.
 */
#include "menus/privacy_policy.h"

std::string PrivacyPolicyUrl() { return "https://tavelune.example/privacy"; }
