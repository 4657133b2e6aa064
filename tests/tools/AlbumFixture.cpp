/*
 * Builds a two-card album byte by byte, followed by 100 bytes of a partial record, together with
 * the dump line its first card must give.
 */
#include "AlbumFixture.h"

#include "storage/TScheda.h"

namespace {

// A record with fields given as hex, each at its offset: length byte, text, leftovers.
QByteArray record(std::initializer_list<std::pair<int, const char*>> fields)
{
    QByteArray bytes(TScheda::Size, '\0');
    // Each hex text overwrites zeros at its offset, for as many bytes as it decodes to.
    for (const auto& [offset, hex] : fields)
        bytes.replace(offset, QByteArray::fromHex(hex).size(), QByteArray::fromHex(hex));
    return bytes;
}

QByteArray highBytes(int from, int to)
{
    QByteArray bytes;
    for (int value = from; value <= to; ++value)
        bytes += char(value);
    return bytes;
}

} // namespace

QByteArray handMadeAlbum()
{
    const QByteArray first = record({
        {0, "04 4369616f 58595a"},                  // "Ciao", then "XYZ" left over
        {121, "0e 646920226c756922205c2061 09 62"}, // di "lui" \ a<tab>b
        {372, "0a 30312f30322f32303234"},           // 01/02/2024
        {383, "00 526f6d61"},                       // empty, "Roma" left over
        {3297, "06 2066696e6520"},                  // " fine "
    });
    QByteArray second(TScheda::Size, '\0');
    // Length byte 64, then the 64 bytes from 0x80 to 0xbf. The field at 121 gets 0xc0 to 0xff in
    // the same way.
    second[0] = 64;
    second.replace(1, 64, highBytes(0x80, 0xbf));
    second[121] = 64;
    second.replace(122, 64, highBytes(0xc0, 0xff));
    // The 100 bytes make the partial record. The info test expects 7196 bytes in all, so each
    // record is 3548 bytes.
    return first + second + QByteArray(100, 'p');
}

// The stored " fine " shows as "fine", without its blanks.
const char* const handMadeFirstLine =
    R"({"position":1,"Titolo":"Ciao","Descrizione":"di \"lui\" \\ a\tb","Data":"01/02/2024",)"
    R"("Location":"","Fotografo":"","Fotocamera":"","Fotoritocco":"","Abiti":"",)"
    R"("Accessori":"","Trucco":"","Giudizio":"","Note":"","File01":"","File02":"",)"
    R"("File03":"","Desc01":"","Desc02":"","Desc03":"fine"})";
