/*
 * Runs AlbumTool in this process over in-memory buffers for its three streams, and returns its
 * exit code with what it wrote.
 */
#include "ToolRun.h"

#include "tools/AlbumTool.h"

#include <QBuffer>

ToolOutcome runTool(const QStringList& arguments, const QByteArray& input)
{
    QBuffer in;
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    const int code = AlbumTool(in, out, err).run(arguments);
    return {code, out.data(), err.data()};
}
