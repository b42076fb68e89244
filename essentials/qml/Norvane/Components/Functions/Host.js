// What the host program tells through its root context (the map GlobalConfig).
// Not a library script: each importing object evaluates it in its own context,
// where GlobalConfig is visible.

// Whether this runs on the test-van system (the flag "isOrvex" of GlobalConfig).
function isOrvex() {
    return typeof GlobalConfig !== "undefined" && GlobalConfig !== null && GlobalConfig.isOrvex === true
}
