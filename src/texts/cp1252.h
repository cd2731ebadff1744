#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Windows-1252, the code page of every text file the program reads or writes.
namespace Cp1252
{

// The five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) decode to the control characters of the same value, so that any
// file reads back byte for byte.
QString decode(const QByteArray &bytes);

// A character that the code page cannot hold is written as '?', the code
// page's default character, never dropped: the text keeps its length.
QByteArray encode(const QString &text);

// The code of one character (0 to 255), '?' when the code page lacks it.
unsigned char toByte(QChar c);
QChar fromByte(unsigned char b);

// Upper case as the code page's rules give it: é gives É, œ gives Œ, ÿ gives
// Ÿ; ß and µ have no upper case within the code page and stay as they are.
unsigned char toUpper(unsigned char b);

} // namespace Cp1252
