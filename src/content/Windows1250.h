// Text of the data files: every record string is Windows-1250, one byte a character.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zetron::content {

QString decodeWindows1250(QByteArrayView bytes);

// The bytes of `text`, or nothing when it holds a character Windows-1250 has no code for.
std::optional<QByteArray> encodeWindows1250(QStringView text);

// The first character of `text` that Windows-1250 cannot hold, for messages; empty if none.
QString firstUnencodable(QStringView text);

} // namespace zetron::content
