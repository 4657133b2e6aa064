// Any bytes as a line of pellicora-tool append's input. A line is refused with a reason or
// becomes a card whose dump line reads back as the very same record.

#include "tools/CardJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<TScheda> card = CardJson::fromLine(line, error);
    if (!card) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    const std::optional<TScheda> again = CardJson::fromLine(CardJson::toLine(1, *card), error);
    if (!again || std::memcmp(again->data(), card->data(), TScheda::Size) != 0)
        std::abort();
    return 0;
}
