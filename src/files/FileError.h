// The error a failing data-file read throws: it unwinds the current user action.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace zetron {

class FileError : public std::exception {
public:
    // `message` is the Polish text the user sees; `file` is the file as the user should see it.
    FileError(QString message, QString file);

    // Each takes a name of the content folder as the content tables write it
    // ("kt_01\txt_1.rtf") and shows it that way, with backslashes.
    // "Nie można otworzyć pliku „kt_01\txt_1.rtf”." for a file that is missing or unreadable.
    static FileError cannotOpen(const QString& name);
    // For a file that opens but cannot be positioned or read to the end of what it held.
    static FileError cannotRead(const QString& name);
    // For a file that opens but whose contents cannot be used.
    static FileError damaged(const QString& name);

    // A name of the content folder as messages show it: relative, with backslashes.
    static QString shown(const QString& name);

    const QString& message() const { return m_message; }
    const QString& file() const { return m_file; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QString m_file;
    QByteArray m_utf8;
};

} // namespace zetron
