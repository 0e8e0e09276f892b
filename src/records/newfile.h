#pragma once

// Records files written as a new file that takes the place of the old one (or of none) in one
// step, so that an interruption or a full disk leaves the file as it was.

#include <QByteArray>
#include <QString>

class QSaveFile;

// Writes every byte into `file`, opened unbuffered; an incomplete file is discarded, since
// QSaveFile::commit() puts a file in place even after a failed or short write (Qt 6.4).
bool writeAll(QSaveFile& file, const QByteArray& bytes);

// Creates the records file at `path` holding `bytes`, whole or not at all. In a folder that its
// group may write, the new file is the group's to read and write too.
bool createRecordsFile(const QString& path, const QByteArray& bytes);
