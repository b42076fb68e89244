/*
 * Declares the page options of a layout: encoding and language text, orientation, page size as
 * PageTyp with width, height and four margins, back colour, column and zone settings, default
 * font, a double-pass flag and an HTML body style.
 */
#pragma once

#include "decorator/entities/enumerations/PageType.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace Report::Decorator::Entities::Interfaces {

class IOptionNode
{
public:
    virtual ~IOptionNode() = default;
    virtual QString encoding() const = 0;
    virtual QString language() const = 0;
    virtual QString langRole() const = 0;
    virtual QString orientation() const = 0;
    virtual Enumerations::PageType::PageTyp pageSize() const = 0;
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    virtual double topMargin() const = 0;
    virtual double bottomMargin() const = 0;
    virtual double leftMargin() const = 0;
    virtual double rightMargin() const = 0;
    virtual QColor backColor() const = 0;
    virtual int columns() const = 0;
    virtual int columnSpace() const = 0;
    virtual int zoneSpacing() const = 0;
    virtual bool zoneBreak() const = 0;
    // fontName returns a whole QFont, while fontSize and fontStyle are given separately.
    virtual QFont fontName() const = 0;
    virtual int fontSize() const = 0;
    virtual QString fontStyle() const = 0;
    virtual bool doublePass() const = 0;
    virtual QString htmlBodyStyle() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
