// The item's properties: their starting values, the guards and ranges of
// the display's setters, the change signals, and the enumerations.
import QtQuick
import QtTest
import Kinetext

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
    name: "Properties"
    when: windowShown
    width: 300
    height: 200

    Component {
      id: displayComponent
      Kinetext {}
    }
    Component {
      id: spyComponent
      SignalSpy {}
    }

    function makeDisplay() {
      return createTemporaryObject(displayComponent, stage)
    }

    // The spy of a property's change signal.
    function spyOn(display, property) {
      return createTemporaryObject(spyComponent, testCase,
                                   {target: display, signalName: property + "Changed"})
    }

    function test_startingValues() {
      const k = makeDisplay()
      compare(k.items, ["Kinetext"])
      compare(k.scrollDirection, Kinetext.RightToLeft)
      compare(k.textAlignment, Kinetext.Center)
      compare(k.glyphLayout, Kinetext.GlyphLeft)
      compare(k.textStyle, Kinetext.Normal)
      compare(k.topObject, Kinetext.Text)
      compare(k.depth, 1)
      compare(k.spacing, 4)
      compare(k.steps, 80)
      compare(k.pausePosition, 40)
      compare(k.pauseTime, 0)
      compare(k.interval, 100)
      compare(k.currentStep, 0)
      verify(k.continuous)
      verify(k.glyphTransparent)
      verify(!k.running)
      compare(k.font.family, "Arial")
      compare(k.font.pointSize, 9.75)  // 10 points at 96 pixels an inch: 13 pixels
      verify(Qt.colorEqual(k.fontColor, "black"))
      compare(k.glyphSource, "")
      compare(k.implicitWidth, 300)
      compare(k.implicitHeight, 200)
      compare(k.fadeWidth, 0)
      verify(k.respectReducedMotion)
      compare(k.gap, -1)
    }

    // property, value written, value read back, whether the change signal
    // is raised; every row starts from a fresh display.
    function test_guards_data() {
      return [
        {tag: "depth 0 accepted", property: "depth", value: 0, expected: 0, signalled: true},
        {tag: "depth 10 accepted", property: "depth", value: 10, expected: 10, signalled: true},
        {tag: "depth -1 ignored", property: "depth", value: -1, expected: 1, signalled: false},
        {tag: "depth 11 ignored", property: "depth", value: 11, expected: 1, signalled: false},
        {tag: "interval 0 becomes 1", property: "interval", value: 0, expected: 1, signalled: true},
        {tag: "interval -5 becomes 1", property: "interval", value: -5, expected: 1, signalled: true},
        {tag: "interval 6000 becomes 5000", property: "interval", value: 6000, expected: 5000,
          signalled: true},
        {tag: "interval 5000 accepted", property: "interval", value: 5000, expected: 5000,
          signalled: true},
        {tag: "interval unchanged", property: "interval", value: 100, expected: 100,
          signalled: false},
        {tag: "pause position 79 accepted", property: "pausePosition", value: 79, expected: 79,
          signalled: true},
        {tag: "pause position 0 ignored", property: "pausePosition", value: 0, expected: 40,
          signalled: false},
        {tag: "pause position 80 ignored", property: "pausePosition", value: 80, expected: 40,
          signalled: false},
        {tag: "pause position 81 ignored", property: "pausePosition", value: 81, expected: 40,
          signalled: false},
        {tag: "current step 80 accepted", property: "currentStep", value: 80, expected: 80,
          signalled: true},
        {tag: "current step -1 ignored", property: "currentStep", value: -1, expected: 0,
          signalled: false},
        {tag: "current step 81 ignored", property: "currentStep", value: 81, expected: 0,
          signalled: false},
        {tag: "spacing negative accepted", property: "spacing", value: -7, expected: -7,
          signalled: true},
        {tag: "steps negative accepted", property: "steps", value: -9, expected: -9,
          signalled: true},
        {tag: "pause time any value", property: "pauseTime", value: 12, expected: 12,
          signalled: true},
        {tag: "continuous off", property: "continuous", value: false, expected: false,
          signalled: true},
        {tag: "glyph transparent off", property: "glyphTransparent", value: false,
          expected: false, signalled: true},
        {tag: "items replaced", property: "items", value: ["One", "", "Two"],
          expected: ["One", "", "Two"], signalled: true},
        {tag: "items unchanged", property: "items", value: ["Kinetext"], expected: ["Kinetext"],
          signalled: false},
        {tag: "fade width accepted", property: "fadeWidth", value: 24, expected: 24,
          signalled: true},
        {tag: "fade width negative taken as none", property: "fadeWidth", value: -3, expected: 0,
          signalled: false},
        {tag: "fade width past the most", property: "fadeWidth", value: 100000, expected: 4096,
          signalled: true},
        {tag: "reduced motion not respected", property: "respectReducedMotion", value: false,
          expected: false, signalled: true},
        {tag: "reduced motion respected", property: "respectReducedMotion", value: true,
          expected: true, signalled: false},
        {tag: "gap accepted", property: "gap", value: 16, expected: 16, signalled: true},
        {tag: "gap 0 accepted", property: "gap", value: 0, expected: 0, signalled: true},
        {tag: "gap below -1 taken as no loop", property: "gap", value: -40, expected: -1,
          signalled: false},
        {tag: "gap past the most", property: "gap", value: 5000000, expected: 1048576,
          signalled: true},
      ]
    }

    function test_guards(data) {
      const k = makeDisplay()
      const spy = spyOn(k, data.property)
      k[data.property] = data.value
      compare(k[data.property], data.expected)
      compare(spy.count, data.signalled ? 1 : 0)
    }

    // Steps puts the pause position at steps / 2, truncated toward zero,
    // and says so; the current step stays where it is.
    function test_stepsMovePausePosition_data() {
      return [
        {tag: "9", steps: 9, pause: 4},
        {tag: "-9", steps: -9, pause: -4},
        {tag: "1", steps: 1, pause: 0},
        {tag: "30", steps: 30, pause: 15},
      ]
    }

    function test_stepsMovePausePosition(data) {
      const k = makeDisplay()
      k.currentStep = 70
      const pauseSpy = spyOn(k, "pausePosition")
      const stepSpy = spyOn(k, "currentStep")
      k.steps = data.steps
      compare(k.pausePosition, data.pause)
      compare(pauseSpy.count, 1)
      compare(k.currentStep, 70)
      compare(stepSpy.count, 0)
    }

    function test_colours_data() {
      return [
        {tag: "color", property: "color", value: "#123456"},
        {tag: "font color", property: "fontColor", value: "#ff0000"},
      ]
    }

    function test_colours(data) {
      const k = makeDisplay()
      const spy = spyOn(k, data.property)
      k[data.property] = data.value
      verify(Qt.colorEqual(k[data.property], data.value))
      compare(spy.count, 1)
      // The same colour again changes nothing; alpha is not part of it.
      k[data.property] = Qt.rgba(k[data.property].r, k[data.property].g, k[data.property].b, 0.5)
      compare(spy.count, 1)
      verify(Qt.colorEqual(k[data.property], data.value))
    }

    function test_font() {
      const k = makeDisplay()
      const fontSpy = spyOn(k, "font")
      const colourSpy = spyOn(k, "fontColor")
      k.fontColor = "navy"
      k.font.pixelSize = 24
      compare(k.font.pointSize, 18)
      compare(k.font.family, "Arial")
      k.font.bold = true
      verify(k.font.bold)
      compare(k.font.pointSize, 18)
      k.font = Qt.font({family: "Courier New"})
      compare(k.font.family, "Courier New")
      compare(k.font.pointSize, 18)  // a font value that sets no size keeps it
      verify(k.font.bold)
      compare(fontSpy.count, 3)
      // The colour is not part of a font value and stays.
      verify(Qt.colorEqual(k.fontColor, "navy"))
      compare(colourSpy.count, 1)
    }

    // Each enumeration as QML names it, by the display's values.
    function test_enumerations_data() {
      return [
        {tag: "Static", property: "scrollDirection", value: Kinetext.Static, number: 0},
        {tag: "RightToLeft", property: "scrollDirection", value: Kinetext.RightToLeft, number: 1},
        {tag: "LeftToRight", property: "scrollDirection", value: Kinetext.LeftToRight, number: 2},
        {tag: "TopToBottom", property: "scrollDirection", value: Kinetext.TopToBottom, number: 3},
        {tag: "BottomToTop", property: "scrollDirection", value: Kinetext.BottomToTop, number: 4},
        {tag: "Center", property: "textAlignment", value: Kinetext.Center, number: 0},
        {tag: "LeftJustify", property: "textAlignment", value: Kinetext.LeftJustify, number: 1},
        {tag: "RightJustify", property: "textAlignment", value: Kinetext.RightJustify, number: 2},
        {tag: "GlyphLeft", property: "glyphLayout", value: Kinetext.GlyphLeft, number: 0},
        {tag: "GlyphRight", property: "glyphLayout", value: Kinetext.GlyphRight, number: 1},
        {tag: "GlyphTop", property: "glyphLayout", value: Kinetext.GlyphTop, number: 2},
        {tag: "GlyphBottom", property: "glyphLayout", value: Kinetext.GlyphBottom, number: 3},
        {tag: "Normal", property: "textStyle", value: Kinetext.Normal, number: 0},
        {tag: "Raised", property: "textStyle", value: Kinetext.Raised, number: 1},
        {tag: "Lowered", property: "textStyle", value: Kinetext.Lowered, number: 2},
        {tag: "Shaddow", property: "textStyle", value: Kinetext.Shaddow, number: 3},
        {tag: "Glyph", property: "topObject", value: Kinetext.Glyph, number: 0},
        {tag: "Text", property: "topObject", value: Kinetext.Text, number: 1},
      ]
    }

    function test_enumerations(data) {
      compare(data.value, data.number)
      const k = makeDisplay()
      const spy = spyOn(k, data.property)
      const before = k[data.property]
      k[data.property] = data.value
      compare(k[data.property], data.number)
      compare(spy.count, before === data.number ? 0 : 1)
    }

    // A number that is no value of the enumeration is reported and changes
    // nothing.
    function test_enumerationOutOfRange_data() {
      return [
        {tag: "scroll direction", property: "scrollDirection", value: 5},
        {tag: "text alignment", property: "textAlignment", value: 3},
        {tag: "glyph layout", property: "glyphLayout", value: 4},
        {tag: "text style", property: "textStyle", value: 9},
        {tag: "top object", property: "topObject", value: 2},
        {tag: "scroll direction past a byte", property: "scrollDirection", value: 260},
        {tag: "text style past a byte", property: "textStyle", value: 259},
        {tag: "glyph layout past a byte", property: "glyphLayout", value: 258},
      ]
    }

    function test_enumerationOutOfRange(data) {
      const k = makeDisplay()
      const spy = spyOn(k, data.property)
      const before = k[data.property]
      ignoreWarning(new RegExp("Kinetext: " + data.value + " is no value of .*; "
                               + data.property + " stays"))
      k[data.property] = data.value
      compare(k[data.property], before)
      compare(spy.count, 0)
    }

    function test_glyphSource_data() {
      return [
        {tag: "bitmap", file: "EYE.bmp"},
        {tag: "another bitmap", file: "BULBON.bmp"},
      ]
    }

    // A glyph that is read widens the block, and so the frame's ink.
    function test_glyphSource(data) {
      const k = makeDisplay()
      k.width = 300
      k.height = 200
      k.scrollDirection = Kinetext.Static
      k.color = "white"
      const spy = spyOn(k, "glyphSource")
      waitForRendering(k)
      const plain = grabImage(k)
      k.glyphSource = bitmapFolder + data.file
      compare(spy.count, 1)
      compare(String(k.glyphSource), String(bitmapFolder + data.file))
      waitForRendering(k)
      const withGlyph = grabImage(k)
      verify(!withGlyph.equals(plain))
    }

    function test_unreadableGlyphLeavesTheOld_data() {
      return [
        {tag: "missing file", url: bitmapFolder + "NO-SUCH-PICTURE.png"},
        {tag: "not a picture", url: bitmapFolder + "../../README.md"},
        {tag: "endless device", url: "file:///dev/zero"},
      ]
    }

    // A picture that cannot be read is named in a warning at once, and the
    // glyph and its source stay as they were.
    function test_unreadableGlyphLeavesTheOld(data) {
      const k = makeDisplay()
      k.width = 300
      k.height = 200
      k.scrollDirection = Kinetext.Static
      k.color = "white"
      const old = bitmapFolder + "EYE.bmp"
      k.glyphSource = old
      waitForRendering(k)
      const withGlyph = grabImage(k)
      const spy = spyOn(k, "glyphSource")
      ignoreWarning(new RegExp("cannot read the glyph .*; glyphSource stays as it was"))
      k.glyphSource = data.url
      compare(spy.count, 0)
      compare(String(k.glyphSource), String(old))
      waitForRendering(k)
      verify(grabImage(k).equals(withGlyph))
    }

    function test_accessibleName() {
      const k = makeDisplay()
      compare(k.Accessible.role, Accessible.Animation)
      compare(k.Accessible.name, "Kinetext")
      k.items = ["Breaking news", "", "Rain later"]
      tryCompare(k.Accessible, "name", "Breaking news\nRain later")
    }

    Kinetext {
      id: named
      Accessible.name: "Ticker"
    }

    // A name that QML gives the display stays, whatever its lines say.
    function test_accessibleNameFromQml() {
      compare(named.Accessible.name, "Ticker")
      named.items = ["Other"]
      // A display changed after it: once its name follows, the named one's
      // turn has come too.
      const k = makeDisplay()
      k.items = ["Later"]
      tryCompare(k.Accessible, "name", "Later")
      compare(named.Accessible.name, "Ticker")
    }
  }
}
