#pragma once
// The shipped skin ("KVX_GuiSkin.bin" of the build's data folder) on the
// application for a scope, as the start-up applies it.

#include <QApplication>
#include <QFile>
#include <QString>

class TShippedSkinScope {
public:
    TShippedSkinScope() : Saved(qApp->styleSheet())
    {
        QFile skin(QStringLiteral(KVX_DATA_DIR "KVX_GuiSkin.bin"));
        Loaded = skin.open(QIODevice::ReadOnly);
        if (Loaded)
            qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
    }
    ~TShippedSkinScope() { qApp->setStyleSheet(Saved); }
    TShippedSkinScope(const TShippedSkinScope&) = delete;
    TShippedSkinScope& operator=(const TShippedSkinScope&) = delete;

    bool Loaded = false;

private:
    QString Saved;
};
