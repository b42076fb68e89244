.pragma library

// Catalogue file names the help starts with.
var initHelpLanguage = "English.qm"
var initCableLanguage = "English.qm"
