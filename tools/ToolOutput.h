#pragma once

#include <QByteArray>
#include <QIODevice>

// What a command writes to its output stream, gathered into blocks. Every write to the
// device is checked to the last byte, so that a full disk, a closed stream or a reader
// that went away is a failure of the command, not a silently shortened result: write()
// and finish() throw IoError with the device's own explanation.
class ToolOutput
{
public:
    explicit ToolOutput(QIODevice& device) : m_device(device) {}

    void write(QByteArrayView bytes);
    // Writes whatever is still gathered; the command has succeeded only after this.
    void finish();

private:
    QIODevice& m_device;
    QByteArray m_pending;
};
