// The running guide: its services, its seven windows and the end of the run.
#include "Guide.h"

#include "Forms.h"
#include "platform/ProgramFolder.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"
#include "windows/zoz_7.h"

#include <QCoreApplication>

namespace zetron {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;

namespace {

Guide* g_guide = nullptr;

template <typename Form>
void destroy(Form*& form)
{
    delete form;
    form = nullptr;
}

} // namespace

Guide::Guide(Services services)
    : m_services(std::move(services))
{
    Q_ASSERT(!g_guide);
    g_guide = this;
}

Guide::~Guide()
{
    destroy(Form7);
    destroy(Form6);
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
    g_guide = nullptr;
}

Guide& Guide::instance()
{
    Q_ASSERT(g_guide);
    return *g_guide;
}

void Guide::createWindows()
{
    Form1 = new TForm1(m_services);
    Form2 = new TForm2(m_services);
    Form3 = new TForm3(m_services);
    Form4 = new TForm4(m_services);
    Form5 = new TForm5(m_services);
    Form6 = new TForm6(m_services);
    Form7 = new TForm7(m_services);
}

void Guide::requestTermination()
{
    m_terminationRequested = true;
    // The request is bound to this guide: one still queued when it is destroyed is dropped,
    // so a test that makes a fresh guide never inherits its predecessor's request.
    QMetaObject::invokeMethod(&m_terminationContext, [] { QCoreApplication::exit(0); },
                              Qt::QueuedConnection);
}

void openHelp(Services& services)
{
    services.help->showContents(ProgramFolder::join(QStringLiteral("zetron.hlp")));
}

} // namespace zetron
