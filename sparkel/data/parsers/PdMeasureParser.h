#pragma once

#include <QDate>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QTime>

#include <memory>

class QXmlStreamReader;

namespace Sparkel::Entities::Measures {
class SparkelMeasure;
}

namespace Sparkel::Parsers {

// Reads one sensor's measure XML file into a measure. Values read before an
// error stay in the measure; the caller drops a measure that was not read.
class PdMeasureParser
{
public:
    using SparkelMeasure = Sparkel::Entities::Measures::SparkelMeasure;

    PdMeasureParser();
    ~PdMeasureParser();

    // True when the file named a known sensor kind and every value converted.
    // Errors are logged ("Error occured: " and the message), never thrown.
    bool ParseXmlFile(QFileInfo &file, std::shared_ptr<SparkelMeasure> measure);

private:
    double getDoubleVal(QString const &text) const;
    QList<double> getListOfDoubles(QXmlStreamReader &xml) const;
    QDate getDateValue(QXmlStreamReader &xml, QString &format) const;
    QTime getTimeValue(QXmlStreamReader &xml) const;
    bool essentialValuesSet(std::shared_ptr<SparkelMeasure> measure) const;

    void readChild(QXmlStreamReader &xml, SparkelMeasure &measure) const;
    void readBlock(QXmlStreamReader &xml, SparkelMeasure &measure) const;
};

} // namespace Sparkel::Parsers
