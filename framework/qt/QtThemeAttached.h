#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace Framework::Qt {

class QtTheme;

// QtTheme.isDark on any object of a view's markup, shared components included: the theme of
// the element whose markup made it, followed as it changes. Light for an object of no element.
class QtThemeAttached final : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isDark READ IsDark NOTIFY changed)

public:
    explicit QtThemeAttached(QObject* attachee);

    bool IsDark() const;

signals:
    void changed();

private:
    QPointer<QtTheme> theme_;
};

} // namespace Framework::Qt
