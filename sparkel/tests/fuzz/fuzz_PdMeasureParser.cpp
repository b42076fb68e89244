/*
 * Fuzz target: each input is written to the scratch file measure.xml, which the measure parser
 * then reads into a fresh SparkelMeasure.
 */
#include "FuzzFile.h"
#include "data/entities/SparkelMeasure.h"
#include "data/parsers/PdMeasureParser.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzFile::silenceLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFileInfo file(FuzzFile::write(QStringLiteral("measure.xml"), data, size));
    // A new measure for each input, so no values from an earlier input remain in it.
    auto measure = std::make_shared<Sparkel::Entities::Measures::SparkelMeasure>();
    Sparkel::Parsers::PdMeasureParser().ParseXmlFile(file, measure);
    return 0;
}
