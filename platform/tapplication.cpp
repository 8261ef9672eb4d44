#include "tapplication.h"

#include "tform.h"

#include <QFont>
#include <QMessageBox>

namespace {

// The quit message: posted by Terminate, it marks the application as terminating when some
// message dispatch picks it up.
const QEvent::Type QuitMessage = static_cast<QEvent::Type>(QEvent::User + 1);

} // namespace

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // A granted close ends the program through Terminate, never by hiding the last window.
    setQuitOnLastWindowClosed(false);
    // The layout names the classic Windows dialog font; use a sans serif of the same
    // widths, so that every caption fits its control.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
            QStringLiteral("DejaVu Sans") });
}

TApplication::~TApplication()
{
    if (m_ownsMainForm)
        delete m_mainForm.data();
}

TApplication &TApplication::instance()
{
    return *static_cast<TApplication *>(QCoreApplication::instance());
}

void TApplication::Initialize() { }

TForm *TApplication::MainForm() const
{
    return m_mainForm.data();
}

void TApplication::adoptForm(TForm *form)
{
    if (m_mainForm)
        return;
    m_mainForm = form;
    m_ownsMainForm = true;
    form->winId();
}

void TApplication::Run()
{
    if (m_mainForm)
        m_mainForm->show();
    while (!m_terminated)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::ProcessMessages()
{
    ++m_processMessagesCount;
    if (m_hook)
        m_hook();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate()
{
    postEvent(this, new QEvent(QuitMessage));
}

bool TApplication::event(QEvent *event)
{
    if (event->type() == QuitMessage || event->type() == QEvent::Quit) {
        m_terminated = true;
        return true;
    }
    return QApplication::event(event);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        HandleException(error);
    }
    return true;
}

void TApplication::HandleException(const std::exception &error)
{
    ++m_exceptionCount;
    const QString text = QString::fromUtf8(error.what());
    emit exceptionShown(text);
    QMessageBox::critical(activeWindow(), applicationDisplayName(), text);
}
