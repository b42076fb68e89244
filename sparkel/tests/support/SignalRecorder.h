/*
 * Hooks a plain QObject, which has no meta-object of its own, onto every signal the target's class
 * adds beyond QObject. The constructor connects each signal to a made-up method index. The
 * overridden qt_metacall maps calls on those indices back to the stored QMetaMethod and appends
 * one text line per emission.
 */
#pragma once

// Records every signal of one object, in the order emitted, as text such as
// "HasTevChanged(true)" or "FolderChanged(/tmp/a)", so a test can compare the
// exact sequence a page would see. Arguments that are objects or variants of
// objects are shown as "*".

#include <QDate>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <vector>

class SignalRecorder : public QObject
{
public:
    explicit SignalRecorder(QObject *target)
    {
        const QMetaObject *meta = target->metaObject();
        // Starting at QObject's method count skips destroyed and objectNameChanged, so only
        // signals declared beyond QObject are recorded.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The slot index is QObject's method count plus the signal's position in m_methods;
            // e.g. the third signal found gets offset 2. A direct connection records it during the
            // emit, in the emitting thread.
            QMetaObject::connect(target, i, this, QObject::staticMetaObject.methodCount() + int(m_methods.size()),
                                 Qt::DirectConnection);
            m_methods.push_back(method);
        }
    }

    QStringList lines() const { return m_lines; }
    // Only the names of the signals, without arguments.
    QStringList names() const
    {
        QStringList names;
        for (const QString &line : m_lines)
            names << line.section(QLatin1Char('('), 0, 0);
        return names;
    }
    void clear() { m_lines.clear(); }

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        // The base call consumes QObject's own ids and reduces id by its method count, leaving the
        // m_methods position; a negative result means it was handled there.
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < int(m_methods.size()))
            record(m_methods[size_t(id)], args);
        return -1;
    }

private:
    static QString text(int type, void *value)
    {
        switch (type) {
        case QMetaType::Bool:
            return *static_cast<bool *>(value) ? QStringLiteral("true") : QStringLiteral("false");
        case QMetaType::UInt:
            return QString::number(*static_cast<uint *>(value));
        case QMetaType::Int:
            return QString::number(*static_cast<int *>(value));
        case QMetaType::Double:
            // Seventeen significant digits keep every double exact in the text, so equal lines
            // mean equal values.
            return QString::number(*static_cast<double *>(value), 'g', 17);
        case QMetaType::QString:
            return *static_cast<QString *>(value);
        case QMetaType::QDate:
            return static_cast<QDate *>(value)->toString(Qt::ISODate);
        default:
            return QStringLiteral("*");
        }
    }

    void record(QMetaMethod const &method, void **args)
    {
        QStringList arguments;
        for (int i = 0; i < method.parameterCount(); ++i)
            arguments << text(method.parameterType(i), args[i + 1]);
        m_lines << QString::fromLatin1(method.name()) + QLatin1Char('(') + arguments.join(QLatin1Char(','))
                       + QLatin1Char(')');
    }

    std::vector<QMetaMethod> m_methods;
    QStringList m_lines;
};
