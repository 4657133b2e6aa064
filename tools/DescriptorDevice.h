#pragma once

#include <QIODevice>

// A standard stream as a device whose errorString() gives the system's cause of a failed
// read or write in the user's words.
class DescriptorDevice : public QIODevice
{
    Q_OBJECT

public:
    // A descriptor of -1 stands for a stream that was closed: every read and write fails.
    explicit DescriptorDevice(int descriptor, QObject* parent = nullptr);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override; // 0 at the end, -1 on failure
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    qint64 failed(int error);

    int m_descriptor;
};
