#include "workingfiles.h"

#include "cp1252.h"
#include "errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <map>
#include <memory>

namespace WorkingFiles
{

namespace
{

struct OpenFile {
    Mode mode = Mode::Input;
    QString name;
    QByteArray data; // Input: the whole file; Output and Append: what is written
    qsizetype pos = 0;
    std::unique_ptr<QSaveFile> save;
    std::unique_ptr<QFile> append;
};

std::map<int, OpenFile> files;

// The spelling the program gives to the files it creates.
constexpr std::array<const char *, 10> ownNames = {
    "Langue.dat",   "Texte.txt", "Texte2.txt",  "Texte.pdf", "Sylve.tnx",
    "SylveEng.tnx", "Orbe.mdq",  "OrbeEng.mdq", "Sylve.Chm", "SylveEng.Chm",
};

OpenFile &fileAt(int number)
{
    auto it = files.find(number);
    if (it == files.end())
        Errors::fail(Errors::BadFileNumber, QStringLiteral("#%1").arg(number));
    return it->second;
}

OpenFile &inputAt(int number)
{
    OpenFile &f = fileAt(number);
    if (f.mode != Mode::Input)
        Errors::fail(Errors::BadFileNumber, QStringLiteral("%1 (#%2)").arg(f.name).arg(number));
    return f;
}

int errorFor(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return Errors::PermissionDenied;
    case QFileDevice::OpenError:
        return Errors::PathFileAccess;
    default:
        return Errors::DeviceIO;
    }
}

[[noreturn]] void raiseFolder(const QString &name)
{
    Errors::fail(Errors::PathFileAccess, QStringLiteral("%1 (a folder, not a file)").arg(name),
                 QStringLiteral("%1 (un dossier, pas un fichier)").arg(name));
}

void finish(OpenFile &f)
{
    if (f.save) {
        if (f.save->write(f.data) != f.data.size() || !f.save->commit())
            Errors::fail(errorFor(f.save->error()),
                         QStringLiteral("%1 (%2)").arg(f.name, f.save->errorString()));
    }
    if (f.append) {
        if (f.append->write(f.data) != f.data.size() || !f.append->flush())
            Errors::fail(errorFor(f.append->error()),
                         QStringLiteral("%1 (%2)").arg(f.name, f.append->errorString()));
        f.append->close();
    }
}

[[noreturn]] void pastEnd(const OpenFile &f)
{
    Errors::fail(Errors::InputPastEnd, f.name);
}

bool lineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Steps over CR LF, a lone CR or a lone LF.
void skipLineEnd(OpenFile &f)
{
    if (f.pos < f.data.size() && f.data.at(f.pos) == '\r')
        ++f.pos;
    if (f.pos < f.data.size() && f.data.at(f.pos) == '\n')
        ++f.pos;
}

} // namespace

QString resolve(const QString &name)
{
    if (QFileInfo::exists(name))
        return name;
    const QStringList entries = QDir::current().entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    for (const char *own : ownNames) {
        const QString ownName = QString::fromLatin1(own);
        if (ownName.compare(name, Qt::CaseInsensitive) == 0)
            return ownName;
    }
    return name;
}

bool exists(const QString &name)
{
    const QFileInfo info(resolve(name));
    return info.exists() && info.isFile() && !info.isHidden();
}

void open(const QString &name, Mode mode, int number)
{
    if (number < 1 || number > MaxFileNumber)
        Errors::fail(Errors::BadFileNumber, QStringLiteral("%1 (#%2)").arg(name).arg(number));
    if (files.count(number))
        Errors::fail(Errors::FileAlreadyOpen, QStringLiteral("%1 (#%2)").arg(name).arg(number));

    const QString path = resolve(name);
    OpenFile f;
    f.mode = mode;
    f.name = name;
    switch (mode) {
    case Mode::Input: {
        QFile file(path);
        const QFileInfo info(path);
        if (!info.exists())
            Errors::fail(Errors::FileNotFound, name);
        if (info.isDir())
            raiseFolder(name);
        if (!file.open(QIODevice::ReadOnly))
            Errors::fail(Errors::PathFileAccess,
                         QStringLiteral("%1 (%2)").arg(name, file.errorString()));
        f.data = file.readAll();
        if (file.error() != QFileDevice::NoError)
            Errors::fail(Errors::DeviceIO, QStringLiteral("%1 (%2)").arg(name, file.errorString()));
        break;
    }
    case Mode::Output:
        f.save = std::make_unique<QSaveFile>(path);
        // Unbuffered, so that a short write shows at write() and is never committed.
        if (!f.save->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            Errors::fail(errorFor(f.save->error()),
                         QStringLiteral("%1 (%2)").arg(name, f.save->errorString()));
        break;
    case Mode::Append:
        f.append = std::make_unique<QFile>(path);
        if (QFileInfo(path).isDir())
            raiseFolder(name);
        if (!f.append->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            Errors::fail(Errors::PathFileAccess,
                         QStringLiteral("%1 (%2)").arg(name, f.append->errorString()));
        break;
    }
    files.emplace(number, std::move(f));
}

void close(int number)
{
    auto it = files.find(number);
    if (it == files.end())
        return;
    OpenFile f = std::move(it->second);
    files.erase(it);
    finish(f);
}

void closeAll()
{
    std::exception_ptr first;
    while (!files.empty()) {
        auto node = files.extract(files.begin());
        try {
            finish(node.mapped());
        } catch (...) {
            if (!first)
                first = std::current_exception();
        }
    }
    if (first)
        std::rethrow_exception(first);
}

int freeFile()
{
    for (int n = 1; n <= MaxFileNumber; ++n) {
        if (!files.count(n))
            return n;
    }
    Errors::fail(Errors::TooManyFiles);
}

bool isOpen(int number)
{
    return files.count(number) != 0;
}

bool eof(int number)
{
    const OpenFile &f = fileAt(number);
    return f.mode != Mode::Input || f.pos >= f.data.size();
}

qint64 length(int number)
{
    const OpenFile &f = fileAt(number);
    if (f.mode == Mode::Input)
        return f.data.size();
    if (f.append)
        return f.append->size() + f.data.size();
    return f.data.size();
}

QString readField(int number)
{
    OpenFile &f = inputAt(number);
    if (f.pos >= f.data.size())
        pastEnd(f);
    const QByteArray &d = f.data;
    QByteArray field;
    if (d.at(f.pos) == '"') {
        const qsizetype close = d.indexOf('"', f.pos + 1);
        const qsizetype end = close < 0 ? d.size() : close;
        field = d.mid(f.pos + 1, end - f.pos - 1);
        f.pos = close < 0 ? d.size() : close + 1;
        // Whatever follows the closing quote, up to the delimiter, is dropped.
        while (f.pos < d.size() && d.at(f.pos) != ',' && !lineEnd(d.at(f.pos)))
            ++f.pos;
    } else {
        qsizetype end = f.pos;
        while (end < d.size() && d.at(end) != ',' && !lineEnd(d.at(end)))
            ++end;
        field = d.mid(f.pos, end - f.pos);
        f.pos = end;
    }
    if (f.pos < d.size() && d.at(f.pos) == ',')
        ++f.pos;
    else
        skipLineEnd(f);
    return Cp1252::decode(field);
}

QString readLine(int number)
{
    OpenFile &f = inputAt(number);
    if (f.pos >= f.data.size())
        pastEnd(f);
    qsizetype end = f.data.indexOf('\r', f.pos);
    if (end < 0)
        end = f.data.size();
    const QString line = Cp1252::decode(f.data.mid(f.pos, end - f.pos));
    f.pos = end;
    if (f.pos < f.data.size()) {
        ++f.pos;
        if (f.pos < f.data.size() && f.data.at(f.pos) == '\n')
            ++f.pos;
    }
    return line;
}

QString readChars(int number, qint64 count)
{
    OpenFile &f = inputAt(number);
    if (count < 0)
        Errors::fail(Errors::InvalidCall, f.name);
    if (count > f.data.size() - f.pos)
        pastEnd(f);
    const QString text = Cp1252::decode(f.data.mid(f.pos, count));
    f.pos += count;
    return text;
}

void writeValue(int number, const QString &value)
{
    OpenFile &f = fileAt(number);
    if (f.mode == Mode::Input)
        Errors::fail(Errors::BadFileNumber, QStringLiteral("%1 (#%2)").arg(f.name).arg(number));
    f.data.append(Cp1252::encode(value));
    f.data.append("\r\n", 2);
}

void rewrite(const QString &name, const QString &value)
{
    const int number = freeFile();
    open(name, Mode::Output, number);
    writeValue(number, value);
    close(number);
}

} // namespace WorkingFiles
