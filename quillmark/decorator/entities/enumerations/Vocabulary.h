#pragma once

#include <QMetaEnum>
#include <QString>

#include <cstddef>

// Every vocabulary holder of the layout format wraps one Q_ENUM and offers the
// same three statics; QUILLMARK_VOCABULARY declares them, the two templates
// below do the work, so a holder only lists its keys and its words.
#define QUILLMARK_VOCABULARY(Holder, Enum, toName)                                                                     \
public:                                                                                                                \
    Holder()                                                                                                           \
        : QObject(nullptr)                                                                                             \
    {                                                                                                                  \
    }                                                                                                                  \
    static Enum toName(const QString &text);                                                                           \
    static QString toString(Enum value);                                                                               \
    static void registerQMLEnum();

namespace Report::Vocabulary {

// Case-insensitive through the key names; anything that names no key (or names
// UNKOWN itself) becomes UNKOWN. No trimming: " text" is not "text".
template<typename Enum>
Enum fromText(const QString &text)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    const int unknown = meta.keyToValue("UNKOWN");
    const QByteArray key = text.toUpper().toLatin1();
    if (key.isEmpty() || key.contains('\0'))
        return static_cast<Enum>(unknown);
    bool ok = false;
    const int value = meta.keyToValue(key.constData(), &ok);
    if (!ok || value == unknown)
        return static_cast<Enum>(unknown);
    // keyToValue also accepts "Scope::KEY"; a layout word never carries a scope.
    if (key.contains(':'))
        return static_cast<Enum>(unknown);
    return static_cast<Enum>(value);
}

// words[] lists the file words in the enumeration's key order.
template<typename Enum, std::size_t N>
QString toText(Enum value, const char *const (&words)[N], const char *fallback)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < meta.keyCount() && i < int(N); ++i) {
        if (meta.value(i) == int(value))
            return QString::fromLatin1(words[i]);
    }
    return QString::fromLatin1(fallback);
}

inline QString onlyEnumsMessage()
{
    return QStringLiteral("Error: only enums");
}

} // namespace Report::Vocabulary
