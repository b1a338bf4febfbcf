#pragma once
// The menu commands and fonts page on a clean settings record, with fake
// dialogs and a scratch folder for the files it writes and reads.

#include <QFile>

#include "PageFixture.h"
#include "editors/U_MenuCommandsAndFonts.h"

class MenuPageFixture : public PageFixture<TF_MenuCommandsAndFonts> {
public:
    NS_KVX::TMenuSettings& Menu() { return Data.Settings.MainMenu; }
    NS_KVX::TMenuCommandList& Commands() { return Menu().Commands; }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};
