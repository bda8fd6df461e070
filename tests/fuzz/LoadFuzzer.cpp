/*
 * Hands each input to the load check as a packed save folder and aborts on a `Broken`, which the
 * fuzzer then records as a crash.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/Files.h"
#include "fuzz/LoadCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mv::setDiskSync(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        mv::fuzz::checkLoad(mv::fuzz::unpack({reinterpret_cast<const char*>(data), size}));
    } catch (const mv::fuzz::Broken& broken) {
        std::fprintf(stderr, "%s\n", broken.what());
        std::abort();
    }
    return 0;
}
