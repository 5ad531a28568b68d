// The application hands its start entry to the host bridge when the library is loaded, before
// the host's load entry runs.
#include "app/app_delegate.h"
#include "host/native_start.h"

namespace wedding {

namespace {
[[maybe_unused]] const bool kRegistered = (setNativeStartEntry(&gameStartEntry), true);
}

}  // namespace wedding
