import QtQuick 2.8
import "qrc:/main" as Main

// The empty page of a head without a page of its own.
Main.HelpFile {
    id: dummy
    objectName: "dummy"
    helptext: ""
}
