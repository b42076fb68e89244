/*
 * Declares font access, both as a whole QFont and as its name, size and weight separately.
 */
#pragma once

#include <QFont>
#include <QString>

namespace Report::Decorator::Entities::Interfaces {

class IFontAttribute
{
public:
    virtual ~IFontAttribute() = default;
    virtual QFont font() const = 0;
    virtual QString fontName() const = 0;
    virtual int fontSize() const = 0;
    virtual QString fontWeight() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
