#pragma once

#include <QObject>

// The host's keyboard service, published as `OrvexAccess`; counts the focus
// notices so that tests can check when the input controls send them.
class OrvexAccessStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int focusUpdates READ focusUpdates NOTIFY focusUpdatesChanged)
public:
    using QObject::QObject;

    int focusUpdates() const { return m_focusUpdates; }

    Q_INVOKABLE void updateFocusObject()
    {
        ++m_focusUpdates;
        emit focusUpdatesChanged();
    }
    Q_INVOKABLE void reset()
    {
        m_focusUpdates = 0;
        emit focusUpdatesChanged();
    }

signals:
    void focusUpdatesChanged();

private:
    int m_focusUpdates = 0;
};
