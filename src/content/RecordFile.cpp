// Record files opened for one user action.
#include "RecordFile.h"

#include "platform/FileError.h"
#include "platform/ProgramFolder.h"

namespace zetron::content {

RecordFile::RecordFile(const QString& logicalPath, qsizetype recordSize)
    : m_logicalPath(logicalPath)
    , m_recordSize(recordSize)
    , m_file(resolvePath(logicalPath))
    , m_buffer(recordSize, '\0')
{
    Q_ASSERT(recordSize > 0);
    if (!m_file.open(QIODevice::ReadOnly))
        throw FileError::cannotOpen(m_logicalPath);
    m_count = m_file.size() / m_recordSize;
}

QByteArrayView RecordFile::read(qsizetype index)
{
    if (index < 0 || index >= m_count)
        throw FileError::cannotRead(m_logicalPath);
    // Records read in order are already in place: a seek would cost a system call each and
    // throw the read-ahead away.
    const qint64 offset = qint64(index) * m_recordSize;
    if (m_file.pos() != offset && !m_file.seek(offset))
        throw FileError::cannotRead(m_logicalPath);
    // A file that shrank since it was opened ends before the record: that is a read error,
    // never a record made up of what happened to be there.
    if (m_file.read(m_buffer.data(), m_recordSize) != m_recordSize)
        throw FileError::cannotRead(m_logicalPath);
    return m_buffer;
}

void throwDamaged(const QString& logicalPath)
{
    throw FileError::damaged(logicalPath);
}

} // namespace zetron::content
