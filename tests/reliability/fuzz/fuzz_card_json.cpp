// Any bytes as a line of pellicora-tool append's input. A line is refused with a reason or
// becomes a card whose dump line reads back as a card of the same texts. (Not always of the
// same bytes: a text is trimmed before it is cut to its field, so a stored field may end in
// a blank that readers drop.)

#include "tools/CardJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    if (!again)
        std::abort();
    for (const SchedaFieldLayout& field : TScheda::layout()) {
        if (again->text(field.field) != card->text(field.field))
            std::abort();
    }
    return 0;
}
