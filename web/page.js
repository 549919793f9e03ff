// The page around the game's canvas: loading, the browser's persistent storage for the
// preferences, starting sound on the first touch or key, the phone's keyboard for text
// fields, the safe areas, pausing in a hidden tab, the end screen, and the automation
// interface `chalkdust.run(line)`. The game calls in through Module.chalkdustPage.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const statusText = document.getElementById('status');
  const typing = document.getElementById('typing');
  const probe = document.getElementById('safe-area-probe');
  const endScreen = document.getElementById('end');
  const touchDevice = navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
  const loadStart = performance.now();
  let session = 0;
  let keyboardMode = '';
  let insets = [0, 0, 0, 0];
  let syncing = null;
  let syncAgain = false;
  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });

  // Browsers keep sound off until the player touches or types; every audio context the game
  // opens is started on the first such gesture.
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    const Tracked = function (options) {
      const context = new NativeAudioContext(options);
      audioContexts.push(context);
      return context;
    };
    Tracked.prototype = NativeAudioContext.prototype;
    window.AudioContext = Tracked;
    window.webkitAudioContext = Tracked;
  }
  let wentFullScreen = false;
  function onGesture() {
    for (const context of audioContexts) {
      if (context.state === 'suspended') context.resume();
    }
    // A phone plays full screen; the first touch asks for it (a computer keeps F11 and the
    // game's own option).
    if (touchDevice && !wentFullScreen && !params.has('windowed') &&
        document.documentElement.requestFullscreen) {
      wentFullScreen = true;
      document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    }
    // A field that wants the keyboard gets it inside the gesture, where phones allow it.
    if (keyboardMode && document.activeElement !== typing) typing.focus({ preventScroll: true });
  }
  for (const type of ['pointerup', 'touchend', 'keydown', 'mousedown']) {
    document.addEventListener(type, onGesture, { capture: true, passive: true });
  }

  // A hidden tab gets no frames; the game hears it as losing the focus, so it pauses.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      window.dispatchEvent(new FocusEvent('blur'));
      persist();
    }
  });

  function measureInsets() {
    const style = getComputedStyle(probe);
    const ratio = window.devicePixelRatio || 1;
    insets = ['paddingLeft', 'paddingTop', 'paddingRight', 'paddingBottom'].map(
      (side) => Math.round((parseFloat(style[side]) || 0) * ratio));
  }
  window.addEventListener('resize', measureInsets);
  measureInsets();

  // Text typed into the page's input goes to the game as typed text and editing keys; the
  // keys themselves are kept from the game, which would otherwise read them twice.
  typing.addEventListener('keydown', (event) => {
    if (event.key === 'Backspace') {
      event.preventDefault();
      if (session) Module._chalkdust_type_key(session, 0);
    }
    if (event.key.length === 1 || event.key === 'Backspace' || event.key === 'Unidentified' ||
        event.key === 'Process') {
      event.stopPropagation();
    }
  });
  typing.addEventListener('keypress', (event) => event.stopPropagation());
  typing.addEventListener('keyup', (event) => {
    if (event.key.length === 1 || event.key === 'Backspace') event.stopPropagation();
  });
  typing.addEventListener('beforeinput', (event) => {
    event.preventDefault();
    if (!session) return;
    if (event.inputType === 'deleteContentBackward') {
      Module._chalkdust_type_key(session, 0);
    } else if (event.inputType === 'insertLineBreak') {
      Module._chalkdust_type_key(session, 1);
    } else if (event.data) {
      Module.ccall('chalkdust_type_text', null, ['number', 'string'], [session, event.data]);
    }
  });

  // The preferences folder lives in IndexedDB between visits; one copy at a time.
  function persist() {
    if (typeof FS === 'undefined' || !FS.syncfs) return Promise.resolve();
    if (syncing) {
      syncAgain = true;
      return syncing;
    }
    syncing = new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) console.warn('chalkdust: could not store the preferences: ' + error);
        resolve();
      });
    }).then(() => {
      syncing = null;
      if (syncAgain) {
        syncAgain = false;
        return persist();
      }
    });
    return syncing;
  }

  function logLine(text) {
    if (/^(error|.*: error\b|.*broken contract)/i.test(text)) console.error(text);
    else console.log(text);
  }

  const page = {
    scripted: params.has('scripted'),
    started(pointer) {
      session = pointer;
      statusText.hidden = true;
      requestAnimationFrame(() => requestAnimationFrame(() => {
        window.chalkdust.firstFrameMs = performance.now() - loadStart;
        resolveReady();
      }));
    },
    ended(code) {
      session = 0;
      keyboardMode = '';
      typing.blur();
      if (document.exitPointerLock) document.exitPointerLock();
      if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen();
      document.getElementById('end-text').textContent =
        code === 0 ? 'Thanks for playing.' : 'The game could not start (code ' + code + ').';
      endScreen.hidden = false;
      window.chalkdust.ended = true;
      resolveReady();
    },
    persist,
    keyboard(mode) {
      keyboardMode = touchDevice ? mode : '';
      if (keyboardMode) {
        typing.inputMode = keyboardMode;
        typing.value = '';
        typing.focus({ preventScroll: true });
      } else if (document.activeElement === typing) {
        typing.blur();
        canvas.focus({ preventScroll: true });
      }
    },
    inset(side) { return insets[side] || 0; },
  };

  document.getElementById('play-again').addEventListener('click', () => {
    persist().then(() => location.reload());
  });

  window.chalkdust = {
    ready,
    ended: false,
    firstFrameMs: null,
    touchDevice,
    // One line of the automation interface; returns what it printed.
    run(line) {
      if (!session) return window.chalkdust.ended ? 'the game has ended\n' : 'the game is loading\n';
      return Module.ccall('chalkdust_run_line', 'string', ['number', 'string'], [session, line]);
    },
    // How the last line went: 'ok', 'ended', 'failed' (an expectation) or 'error' (a bad line).
    lastStatus() {
      if (!session) return 'ended';
      return ['ok', 'ended', 'failed', 'error'][Module._chalkdust_last_status(session)] ?? 'error';
    },
    // Where an interface element is, in the page's pixels: {x, y, width, height}, or null.
    elementRect(name) {
      if (!session) return null;
      const text = Module.ccall('chalkdust_element_rect', 'string', ['number', 'string'],
                                [session, name]);
      if (!text) return null;
      const scale = canvas.clientWidth / (canvas.width || 1);
      const [x, y, width, height] = text.split(' ').map((n) => Number(n) * scale);
      return { x, y, width, height };
    },
    keyboardMode: () => keyboardMode,
    // The states of the game's audio contexts ('suspended' until the first gesture).
    audioStates: () => audioContexts.map((context) => context.state),
  };

  // How long each of the last frames took the game itself, for measurements [ms].
  const stepTimes = [];
  let stepStart = 0;
  window.chalkdust.stepTimes = stepTimes;

  const args = params.getAll('arg');
  window.Module = {
    canvas,
    chalkdustPage: page,
    arguments: args,
    print: (text) => console.log(text),
    printErr: logLine,
    setStatus: (text) => { if (text) statusText.textContent = text; },
    preRun: [() => {
      // The prefs, the settings and the built navigation meshes keep between visits.
      FS.mkdir('/persistent');
      FS.mount(IDBFS, {}, '/persistent');
      ENV.XDG_CONFIG_HOME = '/persistent/config';
      ENV.XDG_CACHE_HOME = '/persistent/cache';
      addRunDependency('chalkdust-storage');
      FS.syncfs(true, (error) => {
        if (error) console.warn('chalkdust: no stored preferences: ' + error);
        removeRunDependency('chalkdust-storage');
      });
    }],
    onAbort: (what) => console.error('chalkdust: stopped: ' + what),
    preMainLoop: () => { stepStart = performance.now(); },
    postMainLoop: () => {
      stepTimes.push(performance.now() - stepStart);
      if (stepTimes.length > 1200) stepTimes.shift();
    },
  };
})();
