#pragma once
// The look the player gets: the interface face and the skin of the built data
// folder, applied by the start-up's own code. Every GUI test runs under it.

#include <QApplication>
#include <QFile>
#include <QString>

#include "shell/InterfaceLook.h"

namespace KvxTest {

inline void ApplyShippedLook()
{
    ApplyInterfaceFont(KVX_DATA_DIR);
    ApplySkinFile(KVX_DATA_DIR);
}

// The skin's text as the build ships it.
inline QByteArray ShippedSkin()
{
    QFile file(QStringLiteral(KVX_DATA_DIR) + QString::fromLatin1(SkinFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace KvxTest

// The shipped skin on the application for a scope, applied by the start-up's
// own code, for tests that must not depend on what another test left.
class TShippedSkinScope {
public:
    TShippedSkinScope() : Saved(qApp->styleSheet()), Loaded(ApplySkinFile(KVX_DATA_DIR) == TSkinLoad::Applied) {}
    ~TShippedSkinScope() { qApp->setStyleSheet(Saved); }
    TShippedSkinScope(const TShippedSkinScope&) = delete;
    TShippedSkinScope& operator=(const TShippedSkinScope&) = delete;

private:
    QString Saved;

public:
    const bool Loaded;
};
