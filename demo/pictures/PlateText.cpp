#include "PlateText.h"

#include "Demo.h"
#include "DemoData.h"

#include <QSet>

#include <utility>

namespace zetron::demo {

namespace {

const QStringList kKinds = {QStringLiteral("label"), QStringLiteral("caption"), QStringLiteral("view"),
                            QStringLiteral("dimension"), QStringLiteral("note"), QStringLiteral("legend")};
const QString kIndent = QStringLiteral("    ");

QString sourceName()
{
    return QStringLiteral("demo/") + QLatin1String(kPlateTextFile);
}

} // namespace

PlateText::PlateText(QString subject, QList<Entry> entries)
    : m_subject(std::move(subject)), m_entries(std::move(entries))
{
}

const PlateText::Entry& PlateText::next(const QString& kind)
{
    if (m_next >= m_entries.size()) {
        throw DemoError{QStringLiteral("%1: obrazek „%2” rysuje więcej tekstów, niż plik podaje (brak: %3)")
                            .arg(sourceName(), m_subject, kind)};
    }
    const Entry& entry = m_entries.at(m_next++);
    if (entry.kind != kind) {
        throw DemoError{dataError(sourceName(), entry.line,
                                  QStringLiteral("obrazek „%1” rysuje w tym miejscu „%2”, nie „%3”")
                                      .arg(m_subject, kind, entry.kind))};
    }
    return entry;
}

QString PlateText::label()
{
    return next(QStringLiteral("label")).lines.join(u'\n');
}

QString PlateText::caption()
{
    return next(QStringLiteral("caption")).lines.join(u'\n');
}

QString PlateText::view()
{
    return next(QStringLiteral("view")).lines.join(u'\n');
}

QString PlateText::dimension()
{
    return next(QStringLiteral("dimension")).lines.join(u'\n');
}

plate::Note PlateText::note()
{
    const Entry& entry = next(QStringLiteral("note"));
    return {entry.lines.first(), entry.lines.mid(1)};
}

plate::Note PlateText::legend()
{
    const Entry& entry = next(QStringLiteral("legend"));
    return {entry.lines.first(), entry.lines.mid(1)};
}

void PlateText::finish() const
{
    if (m_next < m_entries.size()) {
        throw DemoError{dataError(sourceName(), m_entries.at(m_next).line,
                                  QStringLiteral("obrazek „%1” nie rysuje już tego tekstu ani następnych")
                                      .arg(m_subject))};
    }
}

QList<std::pair<QString, QList<PlateText::Entry>>> parsePlateTexts(const QString& text, const QString& fileName)
{
    QList<std::pair<QString, QList<PlateText::Entry>>> plates;
    QSet<QString> subjects;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const int number = i + 1;
        if (line.startsWith(kIndent)) {
            if (plates.isEmpty() || plates.last().second.isEmpty())
                throw DemoError{dataError(fileName, number, QStringLiteral("wcięty wiersz poza wpisem"))};
            plates.last().second.last().lines.append(line.mid(kIndent.size()));
            continue;
        }
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QLatin1String("=== "))) {
            const QString subject = line.mid(4).trimmed();
            if (subject.isEmpty() || subjects.contains(subject)) {
                throw DemoError{
                    dataError(fileName, number, QStringLiteral("pusty albo powtórzony temat „%1”").arg(subject))};
            }
            subjects.insert(subject);
            plates.append({subject, {}});
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        const QString kind = line.left(colon);
        if (colon <= 0 || !kKinds.contains(kind) || plates.isEmpty()) {
            const QString expected = QStringLiteral("wiersz ma mieć postać „=== TEMAT” albo „RODZAJ: tekst” "
                                                    "(rodzaje: %1) pod tematem")
                                         .arg(kKinds.join(QStringLiteral(", ")));
            throw DemoError{dataError(fileName, number, expected)};
        }
        plates.last().second.append({kind, {line.mid(colon + 2)}, number});
    }
    return plates;
}

PlateText plateText(const QString& subject)
{
    const QString text = utf8Text(demoDataFile(QLatin1String(kPlateTextFile)), sourceName());
    for (auto& [name, entries] : parsePlateTexts(text, sourceName())) {
        if (name == subject)
            return PlateText(subject, std::move(entries));
    }
    return PlateText(subject, {});
}

} // namespace zetron::demo
