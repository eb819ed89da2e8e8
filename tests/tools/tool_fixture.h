#pragma once

#include "db/alias.h"
#include "kit/testing/scripted_dialogs.h"
#include "test_home.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// A fresh home for each test of the setup program's tools: no alias file, no data
// folder; message boxes scripted.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(QDir::home().filePath(QStringLiteral(".config"))).removeRecursively();
        QDir(QDir::home().filePath(QStringLiteral(".local"))).removeRecursively();
    }

    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What every file in a folder holds, to show that nothing in it changed.
    static QMap<QString, QByteArray> folderDigest(const QString& folder) {
        QMap<QString, QByteArray> digest;
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
            digest[file.fileName()] =
                QCryptographicHash::hash(contentsOf(file.filePath()), QCryptographicHash::Sha256);
        return digest;
    }

    kit::testing::ScriptedDialogsScope dialogs;
};
