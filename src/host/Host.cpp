/*
 * Keeps a pointer to the one installed host, which is never deleted here.
 */
#include "host/Host.h"

#include <cassert>

namespace mv {

namespace {
Host* installedHost = nullptr;
}

Host& host() {
    assert(installedHost);
    return *installedHost;
}

void installHost(Host* host) {
    installedHost = host;
}

} // namespace mv
