#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A PulseAudio server of the test's own, in a temporary folder: one null sink, "orvane", at
// 44.1 kHz in stereo, whose monitor can be recorded, and a socket that takes any client. It
// reads none of the system's configuration (-n), so it loads no hardware module, never exits
// for being idle, and runs as root too (with a warning). Every wait for it is bounded.
//
// Once constructed, this process's PulseAudio clients (SDL, parec) reach it and nothing else:
// autospawn is off, so no other server starts while this one is down.
class PrivateSoundServer
{
public:
    static constexpr const char* kSink = "orvane";

    PrivateSoundServer()
    {
        QDir(folder_.path()).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile clientConfiguration(path("client.conf"));
        if (clientConfiguration.open(QIODevice::WriteOnly))
            clientConfiguration.write("autospawn = no\n");
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(path("native")));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(path("client.conf")));
        qputenv("PULSE_COOKIE", QFile::encodeName(path("cookie")));
    }

    ~PrivateSoundServer()
    {
        if (server_.state() == QProcess::NotRunning)
            return;
        resume();
        ::kill(pid_t(server_.processId()), SIGTERM);
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Starts the server and waits, 10 s at most, until it takes clients; on failure the reason.
    QString start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty())
            return QStringLiteral("pulseaudio is not installed: tools/test.sh installs the test packages");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "PULSE_SERVER"})
            environment.remove(QString::fromLatin1(name)); // no X11 or session bus to reach
        environment.insert(QStringLiteral("HOME"), folder_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), path("runtime/pulse"));
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), path("state"));
        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.setStandardOutputFile(path("server.log"), QIODevice::Append);
        server_.start(program, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                QStringLiteral("--system=no"), QStringLiteral("--use-pid-file=no"),
                                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--no-cpu-limit=yes"),
                                QStringLiteral("--realtime=no"), QStringLiteral("--high-priority=no"),
                                QStringLiteral("--log-target=stderr"),
                                QStringLiteral("-L"),
                                QStringLiteral("module-null-sink sink_name=%1 rate=44100 channels=2").arg(kSink),
                                QStringLiteral("-L"),
                                QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(path("native"))});
        if (!server_.waitForStarted(5000))
            return QStringLiteral("pulseaudio did not start: ") + server_.errorString();
        // The socket comes with the last module, once the sink is there.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!takesClients()) {
            if (server_.state() == QProcess::NotRunning || std::chrono::steady_clock::now() > deadline)
                return QStringLiteral("pulseaudio took no client within 10 s:\n") + log();
            QThread::msleep(20);
        }
        return {};
    }

    // Kills the server at once, as a crash would, and waits for it to be gone.
    void kill()
    {
        server_.kill();
        server_.waitForFinished(5000);
    }

    // Stops and continues it: a server that does not answer for a while.
    void pause() { ::kill(pid_t(server_.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(server_.processId()), SIGCONT); }

    QString log() const
    {
        QFile file(path("server.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

private:
    bool takesClients() const
    {
        const QByteArray socketPath = QFile::encodeName(path("native"));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected =
            ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        return connected;
    }

    QTemporaryDir folder_;
    QProcess server_;
};
