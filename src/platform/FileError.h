// The error a failing data-file read throws: it unwinds the current user action.
#pragma once

#include <QString>
#include <exception>

namespace zetron {

class FileError : public std::exception {
public:
    // `message` is the Polish text the user sees; `file` is the path as the program named it.
    FileError(QString message, QString file);

    // "Nie można otworzyć pliku „kt_01\txt_1.rtf”." for a file that is missing or unreadable.
    static FileError cannotOpen(const QString& logicalPath);
    // For a file that opens but cannot be positioned or read to the end of what it held.
    static FileError cannotRead(const QString& logicalPath);
    // For a file that opens but whose contents cannot be used.
    static FileError damaged(const QString& logicalPath);

    const QString& message() const { return m_message; }
    const QString& file() const { return m_file; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QString m_file;
    QByteArray m_utf8;
};

} // namespace zetron
