// Runs before the game's main(): keeps the saved progress in the browser's storage, starts the
// sound on the first touch (browsers keep audio silent until then) and exposes a small status.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var saves = '/home/web_user/.local/share/treadfire';
  FS.mkdirTree(saves);
  FS.mount(IDBFS, {}, saves);
  addRunDependency('treadfire-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('treadfire: the saved progress could not be read: ' + err);
    removeRunDependency('treadfire-saves');
  });
  // The game writes its save file whole and renames it into place; copying the folder to the
  // browser's storage is one transaction, so a reload keeps either the old or the new file.
  var syncing = false;
  function persist() {
    if (syncing) return;
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('treadfire: the progress could not be stored: ' + err);
    });
  }
  setInterval(persist, 1000);
  addEventListener('pagehide', persist);
  document.addEventListener('visibilitychange', function () { if (document.hidden) persist(); });
});

(function () {
  function resumeAudio() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var ctx = AL.contexts[id] && AL.contexts[id].audioCtx;
      if (ctx && ctx.state !== 'running') ctx.resume();
    }
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown', 'pointerdown'].forEach(function (type) {
    addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  // Read-only, for tests and curious players: frames drawn, the audio state and the run's
  // summary (scene, players' positions).
  Module.treadfireStatus = function () {
    var audio = 'none';
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) audio = AL.contexts[id].audioCtx.state;
    }
    var summary = null;
    try { summary = Module.treadfireSummary ? JSON.parse(Module.treadfireSummary) : null; } catch (e) {}
    return { frames: Module.treadfireFrames || 0, audio: audio, summary: summary };
  };
})();
