#pragma once

#include "PrivateSoundServer.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <vector>

// What the private server's sink plays, recorded from its monitor by parec into a file (a pipe
// would fill while the test sleeps): 16-bit samples at 44.1 kHz in stereo, the sink's own format.
class MonitorRecording
{
public:
    explicit MonitorRecording(const PrivateSoundServer& server) : file_(server.path("monitor.raw")) {}

    ~MonitorRecording()
    {
        if (parec_.state() != QProcess::NotRunning) {
            parec_.kill();
            parec_.waitForFinished(5000);
        }
    }

    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    // Starts recording and waits, 5 s at most, for the first samples; on failure the reason.
    QString start()
    {
        QFile::remove(file_);
        parec_.setStandardOutputFile(file_);
        parec_.setStandardErrorFile(file_ + QStringLiteral(".log"));
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=%1.monitor").arg(PrivateSoundServer::kSink),
                      QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=44100"), QStringLiteral("--channels=2"),
                      QStringLiteral("--latency-msec=20")});
        if (!parec_.waitForStarted(5000))
            return QStringLiteral("parec did not start (pulseaudio-utils): ") + parec_.errorString();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (QFile(file_).size() == 0) {
            if (parec_.state() == QProcess::NotRunning || std::chrono::steady_clock::now() > deadline)
                return QStringLiteral("parec recorded nothing within 5 s");
            QThread::msleep(10);
        }
        return {};
    }

    // Ends the recording, 5 s at most, and gives the left channel's samples.
    std::vector<std::int16_t> stop()
    {
        ::kill(pid_t(parec_.processId()), SIGINT);
        if (!parec_.waitForFinished(5000)) {
            parec_.kill();
            parec_.waitForFinished(5000);
        }
        QFile file(file_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        std::vector<std::int16_t> left(std::size_t(bytes.size()) / 4);
        for (std::size_t i = 0; i < left.size(); ++i)
            left[i] = std::int16_t(std::uint8_t(bytes[qsizetype(4 * i)])
                                   | std::uint8_t(bytes[qsizetype(4 * i + 1)]) << 8);
        return left;
    }

private:
    QString file_;
    QProcess parec_;
};
