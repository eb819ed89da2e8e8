#include "private_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBin = QStringLiteral("/usr/lib/postgresql/15/bin/");

bool asRoot() {
    return geteuid() == 0;
}

bool giveToServerUser(const QString& path) {
    if (!asRoot())
        return true;
    const passwd* postgres = getpwnam("postgres");
    return postgres &&
           chown(QFile::encodeName(path).constData(), postgres->pw_uid, postgres->pw_gid) == 0;
}

} // namespace

PrivateServer::~PrivateServer() {
    stop();
}

int PrivateServer::freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    close(probe);
    return port;
}

int PrivateServer::runAsServerUser(const QString& program, const QStringList& arguments,
                                   QString& output) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The tools run in the server's folder, which the server's user can enter.
    process.setWorkingDirectory(folder_->path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.remove(QStringLiteral("PGPASSFILE"));
    process.setProcessEnvironment(environment);
    if (asRoot())
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                  QStringLiteral("--"), program} +
                          arguments);
    else
        process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        output = QStringLiteral("%1 did not finish").arg(program);
        return -1;
    }
    output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool PrivateServer::start(QString& why) {
    if (!QFile::exists(kBin + QStringLiteral("initdb"))) {
        why = QStringLiteral("PostgreSQL 15 is not installed (%1initdb)").arg(kBin);
        return false;
    }
    folder_ = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/verdalo-pg-XXXXXX"));
    if (!folder_->isValid()) {
        why = QStringLiteral("no temporary folder");
        return false;
    }
    const QString base = folder_->path();
    const QString data = base + QStringLiteral("/data");
    const QString socket = base + QStringLiteral("/socket");
    const QString log = base + QStringLiteral("/log");
    // The server's user walks into the folder; only it may read its data.
    chmod(QFile::encodeName(base).constData(), 0711);
    if (!QDir().mkpath(socket) || !giveToServerUser(socket) || !QDir().mkpath(log) ||
        !giveToServerUser(log) || !QDir().mkpath(data) || !giveToServerUser(data)) {
        why = QStringLiteral("cannot prepare %1 for the server's user").arg(base);
        return false;
    }
    QString output;
    if (runAsServerUser(kBin + QStringLiteral("initdb"),
                        {QStringLiteral("-D"), data, QStringLiteral("-U"),
                         QStringLiteral("postgres"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                         QStringLiteral("--locale=C"), QStringLiteral("--no-sync"),
                         QStringLiteral("--auth-local=trust"),
                         QStringLiteral("--auth-host=scram-sha-256")},
                        output) != 0) {
        why = QStringLiteral("initdb failed: ") + output;
        return false;
    }
    QFile rules(data + QStringLiteral("/pg_hba.conf"));
    if (!rules.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        rules.write("local all all trust\n"
                    "host all trusted 127.0.0.0/8 trust\n"
                    "host all all 127.0.0.0/8 scram-sha-256\n") < 0) {
        why = QStringLiteral("cannot write pg_hba.conf");
        return false;
    }
    rules.close();
    for (int attempt = 0; attempt < 5 && !running_; ++attempt) {
        port_ = freePort();
        const QString options =
            QStringLiteral("-c listen_addresses=127.0.0.1,127.0.0.2 -p %1 -k %2 -c fsync=off")
                .arg(port_)
                .arg(socket);
        running_ = runAsServerUser(kBin + QStringLiteral("pg_ctl"),
                                   {QStringLiteral("-D"), data, QStringLiteral("-w"),
                                    QStringLiteral("-l"), log + QStringLiteral("/server.log"),
                                    QStringLiteral("-o"), options, QStringLiteral("start")},
                                   output) == 0;
    }
    if (!running_) {
        why = QStringLiteral("pg_ctl start failed: ") + output;
        return false;
    }
    return true;
}

void PrivateServer::stop() {
    if (!running_)
        return;
    QString output;
    runAsServerUser(kBin + QStringLiteral("pg_ctl"),
                    {QStringLiteral("-D"), folder_->path() + QStringLiteral("/data"),
                     QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w"),
                     QStringLiteral("stop")},
                    output);
    running_ = false;
}

bool PrivateServer::run(const QString& sql, const QString& database, QString& why) const {
    QString output;
    const int code =
        runAsServerUser(kBin + QStringLiteral("psql"),
                        {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                         QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                         folder_->path() + QStringLiteral("/socket"), QStringLiteral("-p"),
                         QString::number(port_), QStringLiteral("-U"), QStringLiteral("postgres"),
                         QStringLiteral("-d"), database, QStringLiteral("-c"), sql},
                        output);
    if (code != 0)
        why = output;
    return code == 0;
}
