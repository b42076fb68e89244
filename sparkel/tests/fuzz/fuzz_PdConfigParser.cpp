/*
 * Fuzz target: each input is written to the scratch file Configuration.xml, which the
 * configuration parser then reads into a fresh PdConfig.
 */
#include "FuzzFile.h"
#include "data/entities/PdConfig.h"
#include "data/parsers/PdConfigParser.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // libFuzzer calls this once, before the first input.
    FuzzFile::silenceLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QFileInfo file(FuzzFile::write(QStringLiteral("Configuration.xml"), data, size));
    auto config = std::make_shared<Sparkel::Entities::Configuration::PdConfig>();
    Sparkel::Parsers::PdConfigParser().ParseXmlFile(file, config);
    return 0;
}
