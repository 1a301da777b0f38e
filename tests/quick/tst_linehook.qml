// drawTextLine: what a handler sets in its line is drawn for that frame
// only. Each frame with a hook is held against the frame of a display that
// shows the same thing without one.
import QtQuick
import QtTest
import Kinetext
import KinetextTest

// A TestCase is not visible itself: the displays are shown on the stage.
Item {
  width: 400
  height: 300

  Item {
    id: stage
    anchors.fill: parent
  }

  TestCase {
    id: testCase
    name: "LineHook"
    when: windowShown
    width: 400
    height: 300

    property var seen: []

    Component {
      id: displayComponent
      Kinetext {
        width: 180
        height: 120
        scrollDirection: Kinetext.Static
        color: "white"
        fontColor: "black"
        font.pixelSize: 24
        items: ["AB", "CD"]
      }
    }
    Component {
      id: hookedComponent
      HookedKinetext {
        width: 180
        height: 120
        scrollDirection: Kinetext.Static
        color: "white"
        fontColor: "black"
        font.pixelSize: 24
        items: ["ab", "cd"]
      }
    }

    function makeDisplay(component, properties) {
      return createTemporaryObject(component || displayComponent, stage, properties || {})
    }

    function frameOf(display) {
      waitForRendering(display)
      return grabImage(display)
    }

    // Count of the pixels of an image in one colour.
    function pixelsOf(image, colour) {
      let count = 0
      for (let y = 0; y < image.height; ++y)
        for (let x = 0; x < image.width; ++x)
          if (Qt.colorEqual(image.pixel(x, y), colour)) ++count
      return count
    }

    // A hook's changes against a display whose own items or colour are what
    // the hook sets (the text keeps its width, since lines are measured by
    // the display's items), or else against the frame without the hook.
    function test_lineChanges_data() {
      return [
        {tag: "text", hook: (line) => { if (line.index === 1) line.text = "DC" },
          plain: {items: ["AB", "DC"]}},
        {tag: "colour", hook: (line) => { line.color = "red" }, plain: {fontColor: "red"}},
        {tag: "font", hook: (line) => { line.font.pixelSize = 30 }, plain: null},
        {tag: "text and colour of one line",
          hook: (line) => { if (line.index === 0) { line.text = "Z"; line.color = "blue" } },
          plain: null, blue: true},
      ]
    }

    function test_lineChanges(data) {
      const hooked = makeDisplay()
      hooked.drawTextLine.connect(data.hook)
      hooked.currentStep = 1  // a new frame with the hook
      const withHook = frameOf(hooked)
      const plain = makeDisplay(displayComponent, data.plain || {})
      plain.currentStep = 1
      compare(withHook.equals(frameOf(plain)), data.plain !== null)
      if (data.blue) {
        verify(pixelsOf(withHook, "blue") > 0)
        verify(pixelsOf(withHook, "black") > 0)
      }
      // Per frame only: the display's own values stay.
      compare(hooked.items, ["AB", "CD"])
      verify(Qt.colorEqual(hooked.fontColor, "black"))
      compare(hooked.font.pointSize, 18)
    }

    // The handler sees each line once a frame, with its index, the display's
    // style and how far the pass has come.
    function test_lineArguments() {
      const k = makeDisplay(displayComponent, {textStyle: Kinetext.Raised, steps: 10,
                                              scrollDirection: Kinetext.RightToLeft})
      seen = []
      k.drawTextLine.connect((line) => {
        seen.push({index: line.index, style: line.style, text: line.text,
                   percent: line.percentDone})
      })
      k.currentStep = 5
      tryVerify(() => seen.length >= 2)
      compare(seen.length, 2)
      compare(seen[0].index, 0)
      compare(seen[1].index, 1)
      compare(seen[0].text, "AB")
      compare(seen[1].text, "CD")
      compare(seen[0].style, Kinetext.Raised)
      verify(seen[0].percent > 0 && seen[0].percent < 100)
    }

    // Removing the handler brings back the display's own lines.
    function test_hookOnlyWhileConnected() {
      const k = makeDisplay()
      const hook = (line) => { line.text = "Other" }
      k.drawTextLine.connect(hook)
      k.currentStep = 1
      const hookedFrame = frameOf(k)
      k.drawTextLine.disconnect(hook)
      k.currentStep = 2
      const plainFrame = frameOf(k)
      verify(!hookedFrame.equals(plainFrame))
      const reference = makeDisplay()
      reference.currentStep = 2
      verify(plainFrame.equals(frameOf(reference)))
    }

    // A C++ subclass overrides both hooks: its glyph copy turns lime and its
    // lines are drawn in capitals; the QML signal sees the override's text.
    function test_subclassHooks() {
      // Opaque: a glyph all of one colour would be all transparent.
      const hooked = makeDisplay(hookedComponent, {glyphSource: bitmapFolder + "EYE.bmp",
                                                  glyphTransparent: false})
      seen = []
      hooked.drawTextLine.connect((line) => seen.push(line.text))
      hooked.currentStep = 1
      const frame = frameOf(hooked)
      verify(hooked.glyphCalls > 0)
      compare(seen, ["AB", "CD"])
      const plain = makeDisplay(displayComponent, {glyphSource: bitmapFolder + "EYE.bmp",
                                                  glyphTransparent: false})
      plain.currentStep = 1
      const plainFrame = frameOf(plain)
      verify(pixelsOf(frame, "lime") > 0)
      verify(!frame.equals(plainFrame))
    }
  }
}
