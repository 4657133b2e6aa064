#pragma once

#include <QByteArray>
#include <QSize>

// JPEG files that lie about themselves, made from pictures of Qt's JPEG writer.
namespace HostileJpeg {

enum class Scan
{
    // A progressive decoder keeps every coefficient of the picture until the last scan: one
    // that believes the header reserves memory for every pixel of the size claimed.
    Progressive,
    Baseline // decoded row by row
};

// A JPEG of a few hundred bytes whose frame header claims the size given.
QByteArray claimingSize(QSize claimed, Scan scan = Scan::Progressive);

// The JPEG without its quantisation tables: its header still reads (size, format), its
// picture no longer decodes.
QByteArray withoutQuantisationTables(const QByteArray& jpeg);

} // namespace HostileJpeg
