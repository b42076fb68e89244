#pragma once

#include <QDate>
#include <QFileInfo>
#include <QString>

#include <memory>

class QXmlStreamReader;

namespace Sparkel::Entities::Configuration {
class PdConfig;
}

namespace Sparkel::Parsers {

// Reads an instrument configuration file into a PdConfig. Values read before an
// error stay in the configuration.
class PdConfigParser
{
public:
    using PdConfig = Sparkel::Entities::Configuration::PdConfig;

    PdConfigParser();

    // True when the configuration names an instrument: serial number and hash
    // both present. Errors are logged ("Error occured: " and the message).
    bool ParseXmlFile(QFileInfo const &file, std::shared_ptr<PdConfig> config);

private:
    bool essentialValuesSet(PdConfig const &config) const;
    double getDoubleVal(QString const &text) const;
    int getIntValue(QChar digit) const;
    QDate getDateValue(QXmlStreamReader &xml) const;

    void readSection(QXmlStreamReader &xml, PdConfig &config) const;
    void readLimits(QXmlStreamReader &xml, PdConfig &config, QString const &section) const;
    void readStepSequence(QXmlStreamReader &xml, PdConfig &config) const;
};

} // namespace Sparkel::Parsers
