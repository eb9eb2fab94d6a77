// Splitting bytes into lines and writing them back is stable: a second round trip changes nothing.
#include "document/LineDocument.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const zarn::LineDocument first = zarn::LineDocument::fromBytes(input);
    const QByteArray written = first.toBytes();
    const zarn::LineDocument second = zarn::LineDocument::fromBytes(written);
    if (second != first)
        std::abort();
    if (second.toBytes() != written)
        std::abort();
    // No line keeps a terminator byte.
    for (const QByteArray &line : first.lines())
        if (line.contains('\n') || line.contains('\r'))
            std::abort();
    return 0;
}
