#pragma once

#include <QByteArray>
#include <QIODevice>

#include <cstdio>

namespace zarn {

// The length of the longest prefix of `bytes` that ends on a whole UTF-8 character, so that a
// character split across two writes is converted whole. An invalid byte counts as a whole
// character: nothing is held back for ever.
qsizetype completeUtf8Prefix(const QByteArray &bytes);

// A standard output or error stream for QTextStream. Text goes out as UTF-8 into files and pipes,
// the same bytes on every system. On a Windows console it is written as UTF-16 through the console
// itself, so Russian reads correctly in cmd.exe and PowerShell whatever their code page.
class StandardStream : public QIODevice {
public:
    explicit StandardStream(std::FILE *stream);

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    std::FILE *stream_;
    void *console_ = nullptr; // the console's handle, when the stream is one
    QByteArray pending_; // the start of a character whose last bytes have not come yet
};

} // namespace zarn
