# Small helpers shared by every folder of the build.

set(PAPERLINE_TEST_WRAPPER ${CMAKE_CURRENT_LIST_DIR}/run-test.sh)
set(PAPERLINE_BENCHMARK_SUPPORT ${CMAKE_CURRENT_LIST_DIR}/benchmark)

# paperline_qml_resources(<out_var> BASE <dir> PREFIX <qrc prefix> [NAME <name>])
# Lists every file below BASE (QML, qmldir, scripts, pictures, catalogues) in a
# generated .qrc under PREFIX, so that adding a file needs no edit of a list.
function(paperline_qml_resources out_var)
    cmake_parse_arguments(ARG "" "BASE;PREFIX;NAME" "" ${ARGN})
    if(NOT ARG_NAME)
        get_filename_component(ARG_NAME ${ARG_BASE} NAME)
    endif()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${ARG_BASE} ${ARG_BASE}/*)
    list(FILTER files EXCLUDE REGEX "(^|/)\\.|~$|\\.orig$|CMakeLists\\.txt$")
    list(SORT files)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.qrc)
    set(content "<RCC>\n    <qresource prefix=\"${ARG_PREFIX}\">\n")
    foreach(f ${files})
        string(APPEND content "        <file alias=\"${f}\">${ARG_BASE}/${f}</file>\n")
    endforeach()
    string(APPEND content "    </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT ${qrc} CONTENT "${content}" @ONLY)
    qt5_add_resources(rcc_out ${qrc} OPTIONS -name ${ARG_NAME})
    set(${out_var} ${rcc_out} PARENT_SCOPE)
endfunction()

# Every test runs through run-test.sh: a fresh settings and runtime folder per run,
# offscreen platform with the software Qt Quick backend, a fixed locale and time zone,
# and the tests' own QML modules (Paperline.Testing: the screen check; Paperline.HelpTesting:
# the help viewer's waits) on the import path.
set(PAPERLINE_TEST_ENV
    QT_QPA_PLATFORM=offscreen
    QT_QUICK_BACKEND=software
    QML_DISABLE_DISK_CACHE=true
    QML2_IMPORT_PATH=${PROJECT_SOURCE_DIR}/essentials/tests/support/qml:${PROJECT_SOURCE_DIR}/guidebay/tests/support/qml
    LC_ALL=C.UTF-8
    TZ=UTC
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
    LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

# The print tests (label "print") reach the test command's private print queue
# (scripts/cups-queue.sh start <build>/cups) and take turns with it: each holds the
# queue's resource lock, so a job that appears while a test runs is that test's.
set(PAPERLINE_PRINT_QUEUE_SOCKET ${CMAKE_BINARY_DIR}/cups/cups.sock)

# paperline_test_command(NAME <name> COMMAND <cmd...> [LABELS <l...>] [ENVIRONMENT <k=v...>] [TIMEOUT s])
function(paperline_test_command)
    cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "COMMAND;LABELS;ENVIRONMENT" ${ARGN})
    add_test(NAME ${ARG_NAME} COMMAND bash ${PAPERLINE_TEST_WRAPPER} ${ARG_COMMAND})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT "${PAPERLINE_TEST_ENV};${ARG_ENVIRONMENT}"
        TIMEOUT ${ARG_TIMEOUT})
    if(ARG_LABELS)
        set_tests_properties(${ARG_NAME} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
    if("print" IN_LIST ARG_LABELS)
        set_tests_properties(${ARG_NAME} PROPERTIES RESOURCE_LOCK paperline-print-queue
            ENVIRONMENT "${PAPERLINE_TEST_ENV};CUPS_SERVER=${PAPERLINE_PRINT_QUEUE_SOCKET};${ARG_ENVIRONMENT}")
    endif()
endfunction()

# paperline_add_test(<name> SOURCES <src...> LIBS <lib...> [SANITIZE] [LABELS ...] [ENVIRONMENT ...])
# A Qt Test executable and its ctest entry. Tests marked SANITIZE also run in the
# AddressSanitizer/UndefinedBehaviorSanitizer build; the others only in the normal one.
function(paperline_add_test name)
    cmake_parse_arguments(ARG "SANITIZE" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    if(PAPERLINE_SANITIZE AND NOT ARG_SANITIZE)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(labels ${ARG_LABELS})
    if(ARG_SANITIZE)
        list(APPEND labels sanitize)
    endif()
    paperline_test_command(NAME ${name} COMMAND $<TARGET_FILE:${name}>
        LABELS ${labels} ENVIRONMENT ${ARG_ENVIRONMENT} TIMEOUT ${ARG_TIMEOUT})
endfunction()

# paperline_add_qml_tests(RUNNER <target> DIR <folder> [PREFIX <name prefix>] [ENVIRONMENT ...]
#                         [PRINTING <tst_X ...>])
# One ctest entry per tst_*.qml file, each in its own process. The files named in
# PRINTING print to the test print queue: they get the label "print" (see above).
function(paperline_add_qml_tests)
    cmake_parse_arguments(ARG "" "RUNNER;DIR;PREFIX;TIMEOUT" "ENVIRONMENT;LABELS;PRINTING" ${ARGN})
    if(PAPERLINE_SANITIZE)
        return()
    endif()
    file(GLOB qml_tests CONFIGURE_DEPENDS ${ARG_DIR}/tst_*.qml)
    foreach(qml ${qml_tests})
        get_filename_component(base ${qml} NAME_WE)
        set(labels qml ${ARG_LABELS})
        if(base IN_LIST ARG_PRINTING)
            list(APPEND labels print)
        endif()
        paperline_test_command(NAME ${ARG_PREFIX}${base}
            COMMAND $<TARGET_FILE:${ARG_RUNNER}> -input ${qml}
            LABELS ${labels} ENVIRONMENT ${ARG_ENVIRONMENT} TIMEOUT ${ARG_TIMEOUT})
    endforeach()
endfunction()

# paperline_add_fuzzer(<name> SOURCES <src...> LIBS <lib...> SEEDS <dir> [SECONDS n])
# A libFuzzer target (clang builds with PAPERLINE_FUZZ only) and a bounded ctest run of it.
function(paperline_add_fuzzer name)
    cmake_parse_arguments(ARG "" "SEEDS;SECONDS" "SOURCES;LIBS" ${ARGN})
    if(NOT PAPERLINE_FUZZ)
        return()
    endif()
    if(NOT ARG_SECONDS)
        set(ARG_SECONDS 30)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    # libFuzzer adds what it finds to the first folder: give it a scratch copy of the seeds.
    set(corpus ${CMAKE_BINARY_DIR}/fuzz/${name}-corpus)
    file(MAKE_DIRECTORY ${corpus})
    paperline_test_command(NAME ${name}
        COMMAND $<TARGET_FILE:${name}> -max_total_time=${ARG_SECONDS} -timeout=10 -rss_limit_mb=4096
                -print_final_stats=1 ${corpus} ${ARG_SEEDS}
        LABELS fuzz TIMEOUT 600)
endfunction()

# paperline_add_benchmark(<name> SOURCES <src...> LIBS <lib...>)
# Built with the tests. ctest runs each once as a smoke test (label "benchmark"):
# one iteration of every benchmark in it (PAPERLINE_BENCHMARK_SMOKE, RunLength.h),
# judged by its exit status alone, so that a crash or a failure the measured code
# reports fails the test run. The figures are for a person running it in full.
function(paperline_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT PAPERLINE_BENCHMARKS)
        return()
    endif()
    add_executable(${name} ${ARG_SOURCES})
    # benchmark-support (beside print-testing): Google Benchmark and the headers
    # the benchmarks share (RatioReporter.h, RunLength.h, ...).
    target_link_libraries(${name} PRIVATE benchmark-support ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
    paperline_test_command(NAME ${name} COMMAND $<TARGET_FILE:${name}>
        LABELS benchmark ENVIRONMENT PAPERLINE_BENCHMARK_SMOKE=1 TIMEOUT 600)
endfunction()

# Library sources are globbed. When a reconfigure finds new or removed files,
# Ninja does not always rerun AUTOMOC, leaving stale moc output that fails to
# link. Forget the autogen stamp of every target whose source list changed.
function(paperline_refresh_autogen dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
        get_target_property(automoc ${t} AUTOMOC)
        get_target_property(type ${t} TYPE)
        if(NOT automoc OR type STREQUAL "INTERFACE_LIBRARY")
            continue()
        endif()
        get_target_property(sources ${t} SOURCES)
        get_target_property(binary_dir ${t} BINARY_DIR)
        string(SHA1 hash "${sources}")
        if(DEFINED PAPERLINE_SOURCES_HASH_${t} AND NOT PAPERLINE_SOURCES_HASH_${t} STREQUAL hash)
            file(REMOVE ${binary_dir}/${t}_autogen/timestamp)
        endif()
        set(PAPERLINE_SOURCES_HASH_${t} ${hash} CACHE INTERNAL "")
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        paperline_refresh_autogen(${sub})
    endforeach()
endfunction()

# Pictures drawn at build time and compiled into a library:
#   paperline_generated_pictures(<out_var> GENERATOR <tool target> DIR <folder>
#       QRC <file name of the .qrc the tool writes> NAME <resource name>
#       WHAT <what is drawn, for the build log> [ARGS <more tool arguments>]
#       [DEPENDS <inputs the tool reads>])
# runs the tool offscreen with the folder (and ARGS) to draw the pictures and
# their .qrc, compiles that with rcc and sets <out_var> to the generated source.
function(paperline_generated_pictures out_var)
    cmake_parse_arguments(ARG "" "GENERATOR;DIR;QRC;NAME;WHAT" "ARGS;DEPENDS" ${ARGN})
    set(qrc ${ARG_DIR}/${ARG_QRC})
    set(rcc ${CMAKE_CURRENT_BINARY_DIR}/qrc_${ARG_NAME}.cpp)
    add_custom_command(OUTPUT ${qrc}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:${ARG_GENERATOR}> ${ARG_DIR} ${ARG_ARGS}
        DEPENDS ${ARG_GENERATOR} ${ARG_DEPENDS}
        COMMENT "Drawing the ${ARG_WHAT}")
    add_custom_command(OUTPUT ${rcc}
        COMMAND Qt5::rcc -name ${ARG_NAME} -o ${rcc} ${qrc}
        DEPENDS ${qrc}
        COMMENT "Compiling the ${ARG_WHAT}")
    set_source_files_properties(${rcc} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
    set(${out_var} ${rcc} PARENT_SCOPE)
endfunction()
