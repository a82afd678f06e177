// Text that comes from data files (messages naming a file, titles, later quiz texts) is shown
// as it stands: tags in it are characters, never markup.
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Services.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace zetron;

Q_DECLARE_METATYPE(zetron::MessageButtons)
Q_DECLARE_METATYPE(zetron::MessageResult)

namespace {

// Markup that a rich-text label would swallow: shown as it stands, it needs room for the
// tags themselves.
const QString kMarked = QStringLiteral("Nie można odczytać pliku <b>kt_08\\</b><i>opis.rtf</i>");

bool showsTheTags(const QLabel& label)
{
    return label.sizeHint().width() >= QFontMetrics(label.font()).horizontalAdvance(kMarked);
}

// How a label decides: plain text as set, or automatic and nothing in it looks like markup.
bool readsAsPlainText(const QLabel& label)
{
    return label.textFormat() == Qt::PlainText
           || (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

} // namespace

class PlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxesShowTheTextAsItStands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QString>("press");
        QTest::addColumn<MessageResult>("result");
        QTest::newRow("error naming a file") << kMarked << MessageButtons::Ok << "OK" << MessageResult::Ok;
        QTest::newRow("question answered No") << kMarked + QStringLiteral("\rCzy kontynuować?") << MessageButtons::YesNo
                                              << "Nie" << MessageResult::No;
        QTest::newRow("question answered Yes") << kMarked << MessageButtons::YesNo << "Tak" << MessageResult::Yes;
    }

    void messageBoxesShowTheTextAsItStands()
    {
        QFETCH(QString, text);
        QFETCH(MessageButtons, buttons);
        QFETCH(QString, press);
        QFETCH(MessageResult, result);
        Services services =
            systemServices(std::make_shared<const ContentFolder>(QCoreApplication::applicationDirPath()));
        QString shown;
        bool plain = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->text();
                plain = readsAsPlainText(*label); // the box wraps its label: no width to go by
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text().remove(QLatin1Char('&')) == press)
                    button->click();
            }
        });
        const MessageResult answer =
            services.messages->show(nullptr, text, QStringLiteral("BŁĄD!"), MessageIcon::Error, buttons);
        QCOMPARE(answer, result);
        QCOMPARE(shown, QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QVERIFY(plain);
    }

    void labelsShowTheTextAsItStands()
    {
        QWidget window;
        TextLabel label(&window, QRect(0, 0, 600, 20), pixelFont(QStringLiteral("Arial"), 16, true), Qt::black);
        label.setText(kMarked);
        QVERIFY(showsTheTags(label));
    }
};

QTEST_MAIN(PlainTextTest)
#include "tst_plain_text.moc"
