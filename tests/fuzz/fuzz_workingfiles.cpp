// The working files' reads over any bytes on disk. The first four bytes of
// the input choose a script of reads (lines, fields, counts of characters);
// the rest is the file. Each read is compared with a model of the format
// (CR or CR LF ends a line, a lone LF stays in it; a field ends at a comma
// or a line end, its quotes dropped), and the program's reading loop,
// "until the end of the file", must end and give the lines taken at once. The same bytes are also
// written back as one value and appended, which must give them back whole.

#include "fuzzcheck.h"

#include "cp1252.h"
#include "errors.h"
#include "workingfiles.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace WF = WorkingFiles;

namespace
{

const QString Name = QStringLiteral("fuzz.txt");

void writeFile(const QByteArray &bytes)
{
    QFile f(scratchPath(Name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::abort();
}

QByteArray readFile()
{
    QFile f(scratchPath(Name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Where the reads are expected to be, by the rules of the format.
struct Model {
    QByteArray d;
    qsizetype pos = 0;

    bool atEnd() const { return pos >= d.size(); }
    void skipLineEnd()
    {
        if (pos < d.size() && d.at(pos) == '\r')
            ++pos;
        if (pos < d.size() && d.at(pos) == '\n')
            ++pos;
    }
    QByteArray line()
    {
        qsizetype end = pos;
        while (end < d.size() && d.at(end) != '\r')
            ++end;
        const QByteArray l = d.mid(pos, end - pos);
        pos = end;
        if (pos < d.size())
            ++pos;
        if (end < d.size() && pos < d.size() && d.at(pos) == '\n')
            ++pos;
        return l;
    }
    QByteArray field()
    {
        auto delimiter = [](char c) { return c == ',' || c == '\r' || c == '\n'; };
        QByteArray f;
        if (d.at(pos) == '"') {
            qsizetype close = pos + 1;
            while (close < d.size() && d.at(close) != '"')
                ++close;
            f = d.mid(pos + 1, close - pos - 1);
            pos = close < d.size() ? close + 1 : close;
            while (pos < d.size() && !delimiter(d.at(pos)))
                ++pos;
        } else {
            qsizetype end = pos;
            while (end < d.size() && !delimiter(d.at(end)))
                ++end;
            f = d.mid(pos, end - pos);
            pos = end;
        }
        if (pos < d.size() && d.at(pos) == ',')
            ++pos;
        else
            skipLineEnd();
        return f;
    }
};

QString show(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.left(200).toHex(' '));
}

int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

void scriptedReads(const QByteArray &content, quint32 script, bool otherCase)
{
    const QString name = otherCase ? Name.toUpper() : Name;
    WF::InputFile file(scratchFolder(), name);
    FUZZ_CHECK(file.length() == content.size(), show(content));
    // However far reading has gone, the whole file and its lines.
    FUZZ_CHECK(file.text() == Cp1252::decode(content), show(content));
    Model model{content};
    // Enough steps to reach the end of any input through reads that each
    // take at least one byte, and a few past it.
    for (int step = 0; step < content.size() + 4; ++step) {
        FUZZ_CHECK(file.eof() == model.atEnd(), show(content));
        const int op = (script >> (2 * (step % 16))) & 3;
        if (model.atEnd() && op != 3) {
            const int error =
                errorOf([op, &file] { op == 0 ? file.readLine() : file.readField(); });
            FUZZ_CHECK(error == Errors::InputPastEnd, show(content));
            break;
        }
        switch (op) {
        case 0:
        case 1: {
            const qsizetype before = model.pos;
            const QByteArray expected = op == 0 ? model.line() : model.field();
            const QString got = op == 0 ? file.readLine() : file.readField();
            FUZZ_CHECK(got == Cp1252::decode(expected),
                       QStringLiteral("op %1 at %2: %3").arg(op).arg(before).arg(show(content)));
            FUZZ_CHECK(model.pos > before, show(content));
            break;
        }
        case 2: {
            const qsizetype count = step % 7;
            if (count > content.size() - model.pos) {
                FUZZ_CHECK(errorOf([count, &file] { file.readChars(count); }) ==
                               Errors::InputPastEnd,
                           show(content));
                return;
            }
            FUZZ_CHECK(file.readChars(count) == Cp1252::decode(content.mid(model.pos, count)),
                       show(content));
            model.pos += count;
            break;
        }
        case 3:
            // The whole rest at once.
            FUZZ_CHECK(file.readChars(content.size() - model.pos) ==
                           Cp1252::decode(content.mid(model.pos)),
                       show(content));
            model.pos = content.size();
            break;
        }
    }
}

// The program's loops: every line, or every field, until the end; and the
// lines taken at once are the lines of the loop.
void readingLoopsEnd(const QByteArray &content)
{
    for (bool fields : {false, true}) {
        WF::InputFile file(scratchFolder(), Name);
        QStringList read;
        while (!file.eof()) {
            read.append(fields ? file.readField() : file.readLine());
            FUZZ_CHECK(read.size() <= content.size(), show(content));
        }
        if (!fields)
            FUZZ_CHECK(file.lines() == read, show(content));
    }
}

void writesGiveTheBytesBack(const QByteArray &content)
{
    const QString value = Cp1252::decode(content);
    WF::rewrite(scratchFolder(), Name, value);
    FUZZ_CHECK(readFile() == content + "\r\n", show(content));
    {
        WF::AppendedFile file(scratchFolder(), Name);
        file.writeValue(value);
    }
    FUZZ_CHECK(readFile() == content + "\r\n" + content + "\r\n", show(content));
    {
        // Dropped unless closed.
        WF::OutputFile file(scratchFolder(), Name);
        file.writeValue(QStringLiteral("never"));
    }
    FUZZ_CHECK(readFile() == content + "\r\n" + content + "\r\n", show(content));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    scratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const quint32 script = data[0] | data[1] << 8 | data[2] << 16 | quint32(data[3]) << 24;
    const QByteArray content(reinterpret_cast<const char *>(data) + 4, qsizetype(size - 4));
    writeFile(content);
    scriptedReads(content, script >> 1, script & 1);
    readingLoopsEnd(content);
    writesGiveTheBytesBack(content);
    return 0;
}
