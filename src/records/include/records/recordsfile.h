#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The records file: scrambled bytes in Windows-1251 beside the program, read and written whole.
// Its plain text is lines, each ended by one line feed.

// Its name, in whatever folder holds it.
inline constexpr char RecordsFileName[] = "zembrit.rec";

// The records file in `folder`, the folder that holds the program.
QString recordsPath(const QString& folder);

// The longest records file read. The game adds a line only above every stored score, so a file
// it writes holds at most 32768 lines of at most 24 bytes, 768 KiB; a player's lifetime of
// records is a few dozen lines. A longer file was made by other hands, and reading it whole
// would hold the game and its memory for as long as the file is long.
inline constexpr qsizetype MaxRecordsFileBytes = 1024 * 1024;

// Cyclic XOR with the fixed five-byte key, the first byte taking the first key byte. Works on
// lengths only (code 0 and 10 are ordinary bytes); applied twice it gives the input back.
QByteArray Scramble(QByteArrayView bytes);

// The plain text of the records file's bytes.
QString plainTextOf(QByteArrayView fileBytes);

// The scrambled bytes of a plain text.
QByteArray scrambledText(QStringView plain);

// The lines of a plain text without their line feeds, empty ones included; text after the last
// line feed is not a line.
QStringList splitLines(QStringView plain);
