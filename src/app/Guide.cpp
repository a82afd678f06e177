// The running guide: its services, its seven windows and the end of the run.
#include "Guide.h"

#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"
#include "windows/zoz_7.h"

#include <QCoreApplication>

#include <stdexcept>

namespace zetron {

namespace {

template <typename Form>
void destroy(Form*& form)
{
    delete form;
    form = nullptr;
}

// The termination request of the running loop. It is bound to this object: a request still
// queued when the guide is destroyed is dropped, so a test that makes a fresh guide never
// inherits its predecessor's request.
class QueuedExit : public QObject, public Termination {
public:
    void request() override
    {
        m_requested = true;
        QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    bool requested() const override { return m_requested; }

private:
    bool m_requested = false;
};

} // namespace

Guide::Guide(Services services)
    : m_services(std::move(services))
{
    if (!m_services.termination)
        m_services.termination = std::make_unique<QueuedExit>();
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
}

void Guide::createWindows()
{
    // The windows are reached through single global instances: two guides at once would
    // make the second one's windows answer for the first.
    if (Form1)
        throw std::logic_error("the guide's windows exist already");
    Form1 = new TForm1(m_services);
    Form2 = new TForm2(m_services);
    Form3 = new TForm3(m_services);
    Form4 = new TForm4(m_services);
    Form5 = new TForm5(m_services);
    Form6 = new TForm6(m_services);
    Form7 = new TForm7(m_services);
}

} // namespace zetron
