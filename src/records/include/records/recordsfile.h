#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

class QFile;

// The records file: scrambled bytes in Windows-1251 beside the program, read and written whole.
// Its plain text is lines, each ended by one line feed.

// "zembrit.rec" in `folder`, the folder that holds the program.
QString recordsPath(const QString& folder);

// Only a regular file (or a link to one) counts; a folder of that name does not.
bool recordsPresent(const QString& path);

// Cyclic XOR with the fixed five-byte key, the first byte taking the first key byte. Works on
// lengths only (code 0 and 10 are ordinary bytes); applied twice it gives the input back.
QByteArray Scramble(QByteArrayView bytes);

// The plain text of a file opened for reading, from its first byte to its end; nothing when a
// read fails.
std::optional<QString> readWhole(QFile& file);

// The scrambled bytes of a plain text.
QByteArray scrambledText(QStringView plain);

// The lines of a plain text without their line feeds, empty ones included; text after the last
// line feed is not a line.
QStringList splitLines(QStringView plain);
