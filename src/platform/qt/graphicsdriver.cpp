#include "platform/qt/graphicsdriver.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QString>
#include <cstdio>

namespace {

constexpr char IntegrationVariable[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";
// No plugin has this name: Qt loads no integration and paints into shared memory.
constexpr char NoIntegration[] = "none";

QtMessageHandler g_playersHandler = nullptr;

// Qt reports the integration it could not find, and those it has: expected once none is asked
// for, and nothing a player should read at every start.
bool isQtsReportOfNone(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    return type == QtWarningMsg && context.category &&
           qstrcmp(context.category, "qt.qpa.wayland") == 0 &&
           (message.startsWith(u"Failed to load client buffer integration") ||
            message.startsWith(u"Available client buffer integrations"));
}

void withoutReportOfNone(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isQtsReportOfNone(type, context, message))
        return;
    if (g_playersHandler) {
        g_playersHandler(type, context, message);
        return;
    }
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
}

bool desktopIsGnome()
{
    const QByteArrayList desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
    return desktops.contains("gnome");
}

} // namespace

GraphicsDriver::GraphicsDriver()
{
    if (qEnvironmentVariableIsSet(IntegrationVariable) || desktopIsGnome())
        return;
    m_chosen = true;
    qputenv(IntegrationVariable, NoIntegration);
    g_playersHandler = qInstallMessageHandler(withoutReportOfNone);
}

GraphicsDriver::~GraphicsDriver()
{
    if (m_chosen)
        qunsetenv(IntegrationVariable);
}

void GraphicsDriver::settle()
{
    if (!m_chosen)
        return;
    // Qt's Wayland client looks for its integration when first asked whether it can draw with
    // OpenGL; ask now, while the variable holds the game's choice. Elsewhere the question would
    // load a driver itself.
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(IntegrationVariable);
    qInstallMessageHandler(g_playersHandler);
    m_chosen = false;
}
