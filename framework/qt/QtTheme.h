#pragma once

#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/ElementTheme.h"
#include "framework/qt/QtThemeAttached.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Framework::Qt {

// The theme of one element as its markup sees it (the context property "Theme"): what the
// element asks for, and what it gets. An element that asks for none (Default) takes the theme
// of the one it inherits from, the element that holds it; the root asks for the
// application's theme; without anything to inherit from it is Light.
class QtTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An element's theme comes with the element")
    QML_ATTACHED(Framework::Qt::QtThemeAttached)
    Q_PROPERTY(QString requestedTheme READ RequestedThemeName NOTIFY changed)
    Q_PROPERTY(QString actualTheme READ ActualThemeName NOTIFY changed)
    Q_PROPERTY(bool isDark READ IsDark NOTIFY changed)

public:
    explicit QtTheme(QObject* parent = nullptr);

    Controls::ElementTheme Requested() const { return requested_; }
    void SetRequested(Controls::ElementTheme theme);
    Controls::ApplicationTheme Actual() const;

    // Null: nothing to inherit from.
    void InheritFrom(QtTheme* source);
    QtTheme* Source() const { return source_; }

    QString RequestedThemeName() const;
    QString ActualThemeName() const;
    bool IsDark() const { return Actual() == Controls::ApplicationTheme::Dark; }

    static Controls::ElementTheme ToElementTheme(Controls::ApplicationTheme theme);

    static QtThemeAttached* qmlAttachedProperties(QObject* object) { return new QtThemeAttached(object); }

signals:
    void changed();

private:
    void Update();

    Controls::ElementTheme requested_ = Controls::ElementTheme::Default;
    QPointer<QtTheme> source_;
    QMetaObject::Connection sourceChanged_;
    QMetaObject::Connection sourceDestroyed_;
    Controls::ApplicationTheme shown_ = Controls::ApplicationTheme::Light;
};

} // namespace Framework::Qt
